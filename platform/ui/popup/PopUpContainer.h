#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <optional>

namespace platform {

/// A component that opens in the pop-up layer, and leaves it when its skin has played the change
/// into its closed state. It takes its skin's size, but never outgrows the window.
class PopUpContainer : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    static constexpr auto STATE_CLOSED = "closed";
    static constexpr auto STATE_DISABLED_AND_CLOSED = "disabledAndClosed";

    explicit PopUpContainer(QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    /// One that is open stays as it is, and one that is closing comes back.
    virtual void open(bool modal = false);
    /// Does nothing unless it is open.
    void close(bool commit = false);

    /// Keeps it in the middle of the window, whatever size either takes.
    void setCentered(bool centered);
    /// In place of the skin's implicit size; a negative dimension leaves that one to the skin.
    void setPreferredSize(const QSizeF& size);
    QSizeF preferredSize() const { return m_preferredSize; }
    void setMaximumHeight(qreal height);
    qreal maximumHeight() const { return m_maximumHeight; }

signals:
    void isOpenChanged();
    /// It has left the layer.
    void closed(bool commit);

protected:
    QString getCurrentSkinState() override;
    void updateDisplayList(const QSizeF& size) override;

    /// The least distance from the window's edges.
    qreal m_windowMargin = 16;

private:
    void setOpen(bool open);
    void leaveIfClosed();

    bool m_open = false;
    bool m_commit = false;
    bool m_centered = false;
    QSizeF m_preferredSize;
    qreal m_maximumHeight = qInf();
};

} // namespace platform

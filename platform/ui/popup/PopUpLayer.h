#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace platform {

/// Holds the pop-ups above the screens, the latest on top. It does not own them.
/// A modal one dims what lies below it, and keeps the pointer and the keys from reaching it.
class PopUpLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// What has the focus while no modal pop-up does.
    Q_PROPERTY(QQuickItem* content MEMBER m_content NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem* topModal READ topModal NOTIFY topModalChanged)

public:
    /// Raised on a pop-up when a press begins outside it, unless a modal one lies above it.
    static constexpr auto MOUSE_DOWN_OUTSIDE = "mouseDownOutside";
    /// Raised on the topmost pop-up under a press, before any item gets that press.
    static constexpr auto MOUSE_DOWN_INSIDE = "mouseDownInside";

    using QQuickItem::QQuickItem;

    /// Does nothing for a pop-up that is in the layer already.
    void addPopUp(QQuickItem& popUp, bool modal);
    void removePopUp(QQuickItem& popUp);
    QQuickItem* topModal() const;

    /// Returns true for input that a pop-up swallows.
    bool filterInput(QInputEvent& event);

signals:
    void contentChanged();
    void topModalChanged();

private:
    struct Entry {
        QQuickItem* popUp;
        QPointer<QQuickItem> shield; ///< Only under a modal pop-up.
    };

    void forget(const QObject* popUp);
    bool filterPress(const QPointF& scenePosition);
    bool filterKey(const QKeyEvent& event, QQuickItem& modal);
    Qt::FocusReason focusReason() const;

    std::vector<Entry> m_entries;
    QPointer<QQuickItem> m_content;
    bool m_isKeyboardInUse = false;
};

} // namespace platform

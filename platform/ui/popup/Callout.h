#pragma once

#include "platform/ui/popup/PopUpContainer.h"

namespace platform {

/// A pop-up that holds one item, and opens beside the item it belongs to, inside the window.
///
/// Along each axis it lies "before" or "after" that item, or in line with its "start", "middle" or
/// "end". Any other position, such as "auto", goes by the room that there is.
class Callout : public platform::PopUpContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQuickItem* content MEMBER m_content NOTIFY contentChanged)
    Q_PROPERTY(QString horizontalPosition MEMBER horizontalPosition NOTIFY positionChanged)
    Q_PROPERTY(QString verticalPosition MEMBER verticalPosition NOTIFY positionChanged)
    /// Where on its edge the call-out points at its item; null while it covers that item.
    Q_PROPERTY(QPointF arrowPosition MEMBER m_arrowPosition NOTIFY arrowPositionChanged)

public:
    explicit Callout(QObject* parent = nullptr);

    void openAt(QQuickItem& anchor, bool modal);
    void updatePopUpPosition();

    QString horizontalPosition = "auto";
    QString verticalPosition = "auto";

signals:
    void contentChanged();
    void positionChanged();
    void arrowPositionChanged();

protected:
    void componentComplete() override;
    void updateDisplayList(const QSizeF& size) override;

private:
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_anchor;
    QPointF m_arrowPosition;
};

} // namespace platform

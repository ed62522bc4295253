#pragma once

#include "platform/ui/Component.h"

#include <QPointer>

namespace kit {

/// Governs the scrolling of a viewport inside it, and can switch off the elastic movement past the
/// ends of the content. The viewport is any Flickable, so a List keeps making only the rows in
/// sight:
///
///     MobileScroller { viewport: list; List { id: list; anchors.fill: parent } }
class MobileScroller : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    Q_PROPERTY(bool overshootEnabled READ isOvershootEnabled WRITE setOvershootEnabled NOTIFY
                   overshootEnabledChanged)

public:
    using Component::Component;

    QQuickItem* viewport() const { return m_viewport; }
    void setViewport(QQuickItem* viewport);

    bool isOvershootEnabled() const { return m_overshootEnabled; }
    void setOvershootEnabled(bool enabled);

    /// Counted from the start of the content. Both are 0 without a viewport.
    qreal verticalScrollPosition() const;
    qreal horizontalScrollPosition() const;
    void setVerticalScrollPosition(qreal position);
    /// While it is off, the user cannot move the content.
    void setScrollingEnabled(bool enabled);

signals:
    void viewportChanged();
    void overshootEnabledChanged();
    void verticalScrollPositionChanged();

private:
    qreal metric(const char* name) const;
    void applyOvershoot();

    QPointer<QQuickItem> m_viewport;
    bool m_overshootEnabled = true;
};

} // namespace kit

/*
 * Reaches the viewport's Flickable properties by name, and converts between its content
 * coordinates and positions counted from the start of the content.
 */
#include "kit/ui/components/MobileScroller.h"

#include "platform/core/Tracked.h"
#include "platform/ui/SkinnableComponent.h"

using namespace platform;

namespace kit {

void MobileScroller::setViewport(QQuickItem* viewport)
{
    if (m_viewport == viewport)
        return;
    // Otherwise the former viewport's scrolling would still be signalled as that of the new one.
    if (m_viewport)
        m_viewport->disconnect(this);
    m_viewport = viewport;
    // QML's Flickable has no public C++ class to name the signal by.
    if (viewport)
        connect(viewport, SIGNAL(contentYChanged()), this, SIGNAL(verticalScrollPositionChanged()));
    // The setting may have been made before this viewport came.
    applyOvershoot();
    emit viewportChanged();
}

void MobileScroller::setOvershootEnabled(bool enabled)
{
    if (updateAndNotify(this, m_overshootEnabled, enabled,
                        &MobileScroller::overshootEnabledChanged))
        applyOvershoot();
}

qreal MobileScroller::verticalScrollPosition() const
{
    // The content may begin elsewhere than at 0. With an originY of -50 and a topMargin of 10,
    // contentY is -60 at the start, and -60 + 50 + 10 gives 0.
    return metric("contentY") - metric("originY") + metric("topMargin");
}

qreal MobileScroller::horizontalScrollPosition() const
{
    return metric("contentX") - metric("originX") + metric("leftMargin");
}

void MobileScroller::setVerticalScrollPosition(qreal position)
{
    // The reverse of verticalScrollPosition: with those numbers, position 0 writes -60.
    setPartProperty(m_viewport, "contentY", position + metric("originY") - metric("topMargin"));
}

void MobileScroller::setScrollingEnabled(bool enabled)
{
    setPartProperty(m_viewport, "interactive", enabled);
}

qreal MobileScroller::metric(const char* name) const
{
    return m_viewport ? m_viewport->property(name).toReal() : 0;
}

void MobileScroller::applyOvershoot()
{
    setPartProperty(m_viewport, "boundsBehavior",
                    m_overshootEnabled ? "DragAndOvershootBounds" : "StopAtBounds");
}

} // namespace kit

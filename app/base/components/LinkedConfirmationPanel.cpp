/*
 * Makes a label, a button and an arrow act as one link. The panel watches the mouse events bound
 * for its children, tracks whether the left button is down and tests the pointer against the three
 * parts. A press over them shows the "down" look; a release restores the "up" look and raises the
 * link event. The button's own click leads to the same release, and the pointer path gives way to
 * it so that the event is raised once.
 */
#include "app/base/components/LinkedConfirmationPanel.h"

#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/controls/ButtonBase.h"

using namespace platform;

namespace app {

LinkedConfirmationPanel::LinkedConfirmationPanel(QString linkEvent, QQuickItem* parent)
    : ConfirmationPanel(parent)
    , m_linkEvent(std::move(linkEvent))
{
    declarePart("grpConfirmLink", m_grpConfirmLink);
    declarePart("lblConfirmLink", m_lblConfirmLink);
    declarePart("btnConfirmLink", m_btnConfirmLink);
    declarePart("imgConfirmArrow", m_imgConfirmArrow);
    // Without this, childMouseEventFilter() is not called for the children's events.
    setFiltersChildMouseEvents(true);
}

void LinkedConfirmationPanel::partAdded(const QString&, QObject* part)
{
    if (part == m_btnConfirmLink)
        connect(m_btnConfirmLink, &ButtonBase::clicked, this,
                &LinkedConfirmationPanel::releaseLink);
}

bool LinkedConfirmationPanel::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(event))
        guarded([&] { followPointer(*mouse); });
    // The event is only observed; the children still receive it.
    return false;
}

void LinkedConfirmationPanel::followPointer(const QMouseEvent& event)
{
    // A mouse move carries no button of its own, so moves end here too.
    if (event.button() != Qt::LeftButton)
        return;
    // Updated before the position is tested, so that a press elsewhere in the panel counts and a
    // release off the link still clears it. If the same release is reported twice, the second
    // finds the flag cleared and raises nothing.
    const bool wasDown = std::exchange(m_isPointerDown, event.isBeginEvent());
    if (!isOverLink(event.scenePosition()))
        return;

    // A button that is down reports the release itself, as its click.
    const bool isClick = m_btnConfirmLink && m_btnConfirmLink->isDown();
    if (m_isPointerDown)
        pressLink();
    else if (wasDown && !isClick)
        releaseLink();
}

bool LinkedConfirmationPanel::isOverLink(const QPointF& scenePosition) const
{
    // contains() expects the part's own coordinates, hence the mapping. An absent or hidden part
    // is never hit.
    const auto isOver = [&](const QQuickItem* part) {
        return part && part->isVisible() && part->contains(part->mapFromScene(scenePosition));
    };
    return isOver(m_lblConfirmLink) || isOver(m_btnConfirmLink) || isOver(m_imgConfirmArrow);
}

void LinkedConfirmationPanel::pressLink()
{
    showLook("linkDownFontColor", "linkDownArrowDisplay");
}

void LinkedConfirmationPanel::releaseLink()
{
    showLook("linkUpFontColor", "linkUpArrowDisplay");
    dispatchEvent(this, Event(m_linkEvent));
}

void LinkedConfirmationPanel::showLook(const QString& colorStyle, const QString& arrowStyle)
{
    const QVariant color = getStyle(colorStyle);
    setPartProperty(m_lblConfirmLink, "color", color);
    // Both button states get the same colour, so that the button follows the panel's look and not
    // its own state.
    if (m_btnConfirmLink)
        m_btnConfirmLink->addOwnStyles({{"upFontColor", color}, {"downFontColor", color}});
    setPartProperty(m_imgConfirmArrow, "source", getStyle(arrowStyle));
}

} // namespace app

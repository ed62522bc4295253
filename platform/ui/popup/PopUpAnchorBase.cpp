/*
 * Shows a pop-up beside its anchor while that is wanted and the anchor can be seen. The work
 * happens in updateDisplayList(), which puts the pop-up in the layer, asks
 * calculatePopUpPosition() for a place and pushes that inside the window. While the pop-up shows,
 * changes to the window, its size or the anchor's place invalidate the component, so the placing
 * repeats. A non-null m_showing marks that time.
 */
#include "platform/ui/popup/PopUpAnchorBase.h"

#include "platform/core/Tracked.h"
#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

#include <algorithm>

namespace platform {

namespace {

constexpr QMarginsF WINDOW_MARGINS(8, 8, 8, 8);

QRectF usableArea()
{
    return QRectF({}, stage().size()) - WINDOW_MARGINS;
}

} // namespace

void PopUpAnchorBase::setPopUp(QQuickItem* popUp)
{
    if (m_popUp == popUp)
        return;
    // The old pop-up has to leave while m_popUp still points at it, since showOrHide() removes
    // whatever m_popUp holds.
    showOrHide(false);
    m_popUp = popUp;
    invalidateProperties();
    emit popUpChanged();
}

void PopUpAnchorBase::setDisplayPopUp(bool display)
{
    if (!updateAndNotify(this, m_displayPopUp, display, &PopUpAnchorBase::displayPopUpChanged))
        return;
    invalidateProperties();
    if (isComponentComplete())
        validateNow();
}

void PopUpAnchorBase::setSide(Side side)
{
    if (updateAndNotify(this, m_side, side, &PopUpAnchorBase::sideChanged))
        invalidateProperties();
}

QSizeF PopUpAnchorBase::roomOn(Side side) const
{
    const QRectF anchor = mapRectToScene(boundingRect());
    QRectF room = usableArea();
    switch (side) {
    case Side::Below:
        room.setTop(anchor.bottom());
        break;
    case Side::Above:
        room.setBottom(anchor.top());
        break;
    case Side::Left:
        room.setRight(anchor.left());
        break;
    case Side::Right:
        room.setLeft(anchor.right());
        break;
    }
    // An anchor that reaches outside the window would distort the room. In a window 600 high, one
    // ending at 610 leaves 592 - 610 = -18 below it, which becomes 0; one ending at -20 gives 612,
    // which is cut to 584.
    return room.size().boundedTo(usableArea().size()).expandedTo({0, 0});
}

QPointF PopUpAnchorBase::calculatePopUpPosition()
{
    const QRectF anchor = mapRectToScene(boundingRect());
    switch (m_side) {
    case Side::Below:
        return anchor.bottomLeft();
    case Side::Above:
        return anchor.topLeft() - QPointF(0, m_popUp->height());
    case Side::Left:
        return anchor.topLeft() - QPointF(m_popUp->width(), 0);
    case Side::Right:
        break;
    }
    return anchor.topRight();
}

void PopUpAnchorBase::updateDisplayList(const QSizeF&)
{
    showOrHide(window() && isVisible());
    if (!m_showing)
        return;

    emit aboutToPlacePopUp();
    const QPointF wanted = calculatePopUpPosition();
    const QRectF area = usableArea();
    // The left and top limits win, so a pop-up larger than the area overflows to the right or
    // bottom. In a window 400 wide, a pop-up 200 wide and wanted at x = 250 goes to 392 - 200 =
    // 192, a shift of -58.
    const QPointF allowed(
        std::max(area.left(), std::min(wanted.x(), area.right() - m_popUp->width())),
        std::max(area.top(), std::min(wanted.y(), area.bottom() - m_popUp->height())));
    m_popUp->setPosition(allowed.toPoint());
    updateAndNotify(this, m_popUpShift, allowed - wanted, &PopUpAnchorBase::popUpShiftChanged);
}

void PopUpAnchorBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    Component::itemChange(change, data);
    if (change != ItemSceneChange && change != ItemVisibleHasChanged)
        return;
    // Off the display there is no next commit to take the pop-up away.
    showOrHide(false);
    // This runs for an anchor that comes into view too, and the next update then puts its pop-up
    // back.
    invalidateProperties();
}

void PopUpAnchorBase::showOrHide(bool canShow)
{
    if (canShow && m_displayPopUp && m_popUp) {
        if (!m_showing) {
            stage().application()->popUpLayer().addPopUp(*m_popUp, false);
            watchGeometry();
        }
    } else if (std::exchange(m_showing, nullptr) && m_popUp) {
        if (auto* layer = qobject_cast<PopUpLayer*>(m_popUp->parentItem()))
            layer->removePopUp(*m_popUp);
    }
}

void PopUpAnchorBase::watchGeometry()
{
    m_showing = std::make_unique<QObject>();
    const auto watch = [this](const auto* sender, auto... changes) {
        (connect(sender, changes, m_showing.get(), [this] { invalidateProperties(); }), ...);
    };
    watch(&stage(), &Stage::resized);
    watch(m_popUp.data(), &QQuickItem::widthChanged, &QQuickItem::heightChanged,
          &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged);
    // The anchor's place in the window depends on the position of each item above it.
    for (const QQuickItem* item = this; item; item = item->parentItem())
        watch(item, &QQuickItem::xChanged, &QQuickItem::yChanged);
}

} // namespace platform

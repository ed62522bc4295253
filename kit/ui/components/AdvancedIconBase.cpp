/*
 * Opens and closes a pop-up through the anchor part, and works out where it lies. Hovering,
 * clicks, presses reported by the pop-up and the back or escape key all end in openPopUp() or
 * closePopUp(), which go through setOpened() and then dispatch an event. The three trigger
 * settings are copied to the button and the label when each is attached, and later changes reach
 * them in commitProperties(). Positions are looked up in one table, which gives the side, the
 * offsets and the opposite position. A concrete icon supplies the pop-up's size and the final
 * placing.
 */
#include "kit/ui/components/AdvancedIconBase.h"

#include "kit/enum/PopUpTipPosition.h"
#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/popup/PopUpLayer.h"

#include <algorithm>

using platform::PopUpLayer;

namespace kit {

namespace {

using Side = PopUpAnchor::Side;
using Tip = PopUpTipPosition;

constexpr qreal GAP = 2;
/// Up to this length, an anchor is too short for the tip to reach it without a shift.
constexpr qreal SMALL_ANCHOR = 20;
constexpr qreal SMALL_ANCHOR_SHIFT = 0.8;

// One tip position. The position says where the tip sits on the pop-up, so the pop-up lies on the
// other side of the anchor: ABOVE_LEFT puts it below, with the left edges in line.
struct Placement {
    const char* position;
    Side side;
    /// The direction from the anchor to the pop-up.
    int away;
    /// Whether the right or bottom edges are in line, not the left or top ones.
    bool alignsEnds;
    // The position across the anchor, with the same edges in line.
    const char* mirrored;

    bool isSideways() const { return side == Side::Left || side == Side::Right; }
    /// Of a size, the dimension that leads away from the anchor.
    qreal depthOf(const QSizeF& size) const { return isSideways() ? size.width() : size.height(); }

    // Gives the offset along the anchor's edge, before any explicit offset. For a pop-up of 100 on
    // an anchor of 40 it is 0 with the starts in line, and 40 - 100 = -60 with the ends in line.
    // On a small anchor of 20 the results are -16 and 32 - 100 = -68, so the pop-up reaches past
    // the anchor's start by 16 or past its end by 12.
    qreal shiftAlong(qreal anchorLength, qreal popUpLength) const
    {
        const bool isSmall = anchorLength <= SMALL_ANCHOR;
        if (!alignsEnds)
            return isSmall ? -SMALL_ANCHOR_SHIFT * anchorLength : 0;
        return (isSmall ? 2 * SMALL_ANCHOR_SHIFT : 1) * anchorLength - popUpLength;
    }
};

// Keep the rows in pairs that name each other as mirrored. A mirrored position without a row would
// make roomAt() measure the anchor's current side instead.
constexpr Placement PLACEMENTS[] = {
    {Tip::ABOVE_LEFT, Side::Below, AdvancedIconBase::DOWNWARD, false, Tip::BELOW_LEFT},
    {Tip::ABOVE_RIGHT, Side::Below, AdvancedIconBase::DOWNWARD, true, Tip::BELOW_RIGHT},
    {Tip::BELOW_LEFT, Side::Above, AdvancedIconBase::UPWARD, false, Tip::ABOVE_LEFT},
    {Tip::BELOW_RIGHT, Side::Above, AdvancedIconBase::UPWARD, true, Tip::ABOVE_RIGHT},
    {Tip::LEFT_ABOVE, Side::Right, AdvancedIconBase::RIGHTWARD, false, Tip::RIGHT_ABOVE},
    {Tip::LEFT_BELOW, Side::Right, AdvancedIconBase::RIGHTWARD, true, Tip::RIGHT_BELOW},
    {Tip::RIGHT_ABOVE, Side::Left, AdvancedIconBase::LEFTWARD, false, Tip::LEFT_ABOVE},
    {Tip::RIGHT_BELOW, Side::Left, AdvancedIconBase::LEFTWARD, true, Tip::LEFT_BELOW},
};

/// Null for what is no tip position.
const Placement* placementOf(const QString& position)
{
    // Compares as QString, so the text decides and not the address of the constant.
    const Placement* found = std::ranges::find(
        PLACEMENTS, position, [](const Placement& each) { return QString(each.position); });
    return found == std::end(PLACEMENTS) ? nullptr : found;
}

} // namespace

AdvancedIconBase::AdvancedIconBase(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    // The parts are held in QPointers, which become null when a part is deleted, so test them
    // before use.
    declarePart("popUpImageButton", m_popUpImageButton, Need::Required);
    declarePart("popUpImageLabelDisplay", m_popUpImageLabelDisplay, Need::Required);
    declarePart("popUpAnchor", m_popUpAnchor, Need::Required);
}

void AdvancedIconBase::openPopUp()
{
    setOpened(true);
    callLaterMovePopUpToCorrectYOffset();

    // The listeners are added after setOpened(), which would otherwise drop them again. The click
    // setting is read directly here, so a change counts even before commitProperties() has passed
    // it to the parts. An opening by hover gets the listeners too.
    if (QQuickItem* popUp = m_popUpAnchor && *m_clickDependent ? m_popUpAnchor->popUp() : nullptr) {
        const auto closeOn = [&](const QString& press) {
            platform::addEventListener(popUp, press, this,
                                       &AdvancedIconBase::applicationClick_Handler);
        };
        closeOn(PopUpLayer::MOUSE_DOWN_OUTSIDE);
        if (isPopupMouseDownClosing)
            closeOn(PopUpLayer::MOUSE_DOWN_INSIDE);
    }
    platform::dispatchEvent(this, platform::Event(OPEN_POPUP, true, true));
}

void AdvancedIconBase::closePopUp()
{
    setOpened(false);
    platform::dispatchEvent(this, platform::Event(CLOSE_POPUP, true, true));
}

void AdvancedIconBase::applicationClick_Handler()
{
    closePopUp();
}

void AdvancedIconBase::bubblePopup_closePopUpHandler()
{
    closePopUp();
}

void AdvancedIconBase::popUpImageButton_clickHandler()
{
    openPopUp();
}

// The test keeps a move from the button to the label from opening the pop-up again and raising a
// second event. A click has no such test and does both.
void AdvancedIconBase::popUpImageButton_rollOverHandler()
{
    if (!m_opened)
        openPopUp();
}

void AdvancedIconBase::popUpImageButton_rollOutHandler()
{
    if (m_opened)
        closePopUp();
}

void AdvancedIconBase::movePopUpToCorrectYOffset(const QString& position)
{
    const Placement* placement = placementOf(position);
    if (!m_popUpAnchor || !placement || placement->side != Side::Above)
        return;
    // The same vertical offset that updatePopupTipPosition() sets for this side: an explicit
    // offset of 5 gives -2 + 5 = 3.
    m_popUpAnchor->calculatedPopupPositionYOffset = GAP * UPWARD + explicitPopupPositionYOffset;
    m_popUpAnchor->invalidateProperties();
}

void AdvancedIconBase::updatePopupTipPosition(const QString& position)
{
    if (!m_popUpAnchor)
        return;

    // An unknown position leaves the anchor's side and offsets alone, but refreshPopUpPosition()
    // is still called with it.
    if (const Placement* placement = placementOf(position)) {
        PopUpAnchor& anchor = *m_popUpAnchor;
        anchor.setSide(placement->side);
        const qreal gap = GAP * placement->away;
        // The gap goes away from the anchor and the shift runs along it. ABOVE_RIGHT with an
        // anchor 40 wide and a pop-up 100 wide gives x = -60 and y = 2.
        const QPointF offset = placement->isSideways()
            ? QPointF(gap, placement->shiftAlong(anchor.height(), getPopUpHeight()))
            : QPointF(placement->shiftAlong(anchor.width(), getPopUpWidth()), gap);
        anchor.calculatedPopupPositionXOffset = offset.x() + explicitPopupPositionXOffset;
        anchor.calculatedPopupPositionYOffset = offset.y() + explicitPopupPositionYOffset;
    }
    refreshPopUpPosition(position);
}

// Call this only while the anchor part is attached. For an unknown position it gives the room on
// the anchor's current side, with no gap taken off.
QSizeF AdvancedIconBase::roomAt(const QString& position) const
{
    const Placement* placement = placementOf(position);
    if (!placement)
        return m_popUpAnchor->roomOn(m_popUpAnchor->side());
    // The gap uses up room only in the direction away from the anchor: 300 x 200 below it leaves
    // 300 x 198.
    return m_popUpAnchor->roomOn(placement->side)
        - (placement->isSideways() ? QSizeF(GAP, 0) : QSizeF(0, GAP));
}

QString AdvancedIconBase::withRoomFor(const QString& position, const QSizeF& size) const
{
    const Placement* placement = placementOf(position);
    if (!placement)
        return position;
    // Only the depth is compared. A pop-up 150 high with room for 100 here moves to the mirrored
    // side if that has 120, but stays if that has 90 or also 100. One that fits here stays,
    // however much room the other side has.
    const qreal room = placement->depthOf(roomAt(position));
    const bool isBetterMirrored =
        room < placement->depthOf(size) && room < placement->depthOf(roomAt(placement->mirrored));
    return isBetterMirrored ? placement->mirrored : position;
}

void AdvancedIconBase::partAdded(const QString&, QObject* part)
{
    // Taken from the settings at once, because commitProperties() passes on only what changes.
    const Triggers triggers{*m_rollOverDependent, *m_rollOutDependent, *m_clickDependent};
    if (part == m_popUpImageButton) {
        m_buttonTriggers = triggers;
        // The triggers are read when the signal arrives, so a later commit takes effect without
        // connecting again.
        connect(m_popUpImageButton, &platform::ButtonBase::hoveredChanged, this,
                [this] { followHover(m_buttonTriggers, m_popUpImageButton->isHovered()); });
        connect(m_popUpImageButton, &platform::ButtonBase::clicked, this, [this] {
            if (m_buttonTriggers.click)
                popUpImageButton_clickHandler();
        });
    } else if (part == m_popUpImageLabelDisplay) {
        m_labelTriggers = triggers;
        keepLabelHoverable();
        // A Qt Quick item gets no mouse presses until it accepts a button.
        m_popUpImageLabelDisplay->setAcceptedMouseButtons(Qt::LeftButton);
        part->installEventFilter(this);
        // A plain Text stops taking hover events whenever its text changes. It has no public C++
        // class to name the signal by.
        connect(part, SIGNAL(textChanged(QString)), this, SLOT(keepLabelHoverable()));
    }
}

void AdvancedIconBase::partRemoved(const QString&, QObject* part)
{
    if (part == m_popUpImageLabelDisplay) {
        part->removeEventFilter(this);
        // No leave event arrives once the filter is gone. A flag left at true would make
        // followHover() believe that the pointer is still on the label, and rolling out would no
        // longer close the pop-up.
        m_labelHovered = false;
    } else if (part == m_popUpAnchor && m_opened) {
        // The member still points to the anchor here, so setOpened() can hide the pop-up and drop
        // its listeners through it.
        closePopUp();
    }
}

void AdvancedIconBase::commitProperties()
{
    SkinnableComponent::commitProperties();

    if (m_rollOverDependent.takeChange())
        m_buttonTriggers.rollOver = m_labelTriggers.rollOver = *m_rollOverDependent;
    if (m_clickDependent.takeChange())
        m_buttonTriggers.click = m_labelTriggers.click = *m_clickDependent;
    if (m_rollOutDependent.takeChange())
        m_buttonTriggers.rollOut = m_labelTriggers.rollOut = *m_rollOutDependent;
}

void AdvancedIconBase::keyPressEvent(QKeyEvent* event)
{
    // A key event that is not accepted travels on to the parent item, so the back key keeps its
    // usual effect while the pop-up is closed.
    event->setAccepted(m_opened
                       && (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape));
    if (event->isAccepted())
        platform::guarded([this] { closePopUp(); });
}

/// A label is a plain text item, which reports nothing of the pointer by itself.
bool AdvancedIconBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!event->isPointerEvent() || watched != m_popUpImageLabelDisplay)
        return false;

    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // The flag is set before followHover() reads it, or a leave would still look like a hover.
        m_labelHovered = event->type() == QEvent::HoverEnter;
        followHover(m_labelTriggers, m_labelHovered);
        return false;
    case QEvent::MouseButtonPress:
        // True consumes the press, which the item would otherwise ignore, and then the release
        // would not come to the label. Without the click trigger the press passes on as usual.
        return m_labelTriggers.click;
    case QEvent::MouseButtonRelease:
        // The position is in the label's own coordinates, so dragging off the label before the
        // release cancels the click.
        if (m_labelTriggers.click
            && m_popUpImageLabelDisplay->contains(
                static_cast<QSinglePointEvent*>(event)->position()))
            platform::guarded([this] { popUpImageButton_clickHandler(); });
        return false;
    default:
        return false;
    }
}

void AdvancedIconBase::keepLabelHoverable()
{
    if (m_popUpImageLabelDisplay)
        m_popUpImageLabelDisplay->setAcceptHoverEvents(true);
}

void AdvancedIconBase::setTrigger(platform::Tracked<bool>& trigger, bool on)
{
    trigger.assign(on);
    invalidateProperties();
}

/// Also drops the press listeners, so that none outlives a closing or is added twice.
void AdvancedIconBase::setOpened(bool opened)
{
    initialize();
    if (m_popUpAnchor) {
        if (QQuickItem* popUp = m_popUpAnchor->popUp()) {
            platform::removeEventListeners(popUp, this, PopUpLayer::MOUSE_DOWN_OUTSIDE);
            platform::removeEventListeners(popUp, this, PopUpLayer::MOUSE_DOWN_INSIDE);
        }
        m_popUpAnchor->setDisplayPopUp(opened);
    }
    // This runs without an anchor too, so the flag tells what was last asked for, not that a
    // pop-up is visible.
    platform::updateAndNotify(this, m_opened, opened, &AdvancedIconBase::isPopupOpenedChanged);
}

void AdvancedIconBase::followHover(const Triggers& triggers, bool hovered)
{
    // On its way from one part to the other, the pointer enters the second before it leaves the
    // first.
    const bool hasLeftBoth =
        !m_labelHovered && !(m_popUpImageButton && m_popUpImageButton->isHovered());
    // From button to label, the label's enter finds the pop-up open and the button's leave finds
    // the label hovered, so nothing closes. Leaving the label for elsewhere finds neither hovered,
    // and the label's own rollOut trigger decides.
    platform::guarded([&] {
        if (hovered && triggers.rollOver)
            popUpImageButton_rollOverHandler();
        else if (hasLeftBoth && triggers.rollOut)
            popUpImageButton_rollOutHandler();
    });
}

} // namespace kit

/*
 * Adds the two offsets to the base's position and keeps the sum, which emplace() returns.
 */
#include "kit/ui/popup/PopUpAnchor.h"

namespace kit {

QPointF PopUpAnchor::calculatePopUpPosition()
{
    const QPointF offset(calculatedPopupPositionXOffset, calculatedPopupPositionYOffset);
    return calculatedPopupPosition.emplace(PopUpAnchorBase::calculatePopUpPosition() + offset);
}

} // namespace kit

#pragma once

#include "platform/ui/popup/PopUpAnchorBase.h"

#include <optional>

namespace kit {

/// An anchor that moves its pop-up by two offsets, from its next layout pass on.
class PopUpAnchor : public platform::PopUpAnchorBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal calculatedPopupPositionXOffset MEMBER calculatedPopupPositionXOffset)
    Q_PROPERTY(qreal calculatedPopupPositionYOffset MEMBER calculatedPopupPositionYOffset)

public:
    using PopUpAnchorBase::PopUpAnchorBase;

    qreal calculatedPopupPositionXOffset = 0;
    qreal calculatedPopupPositionYOffset = 0;
    /// The last position asked for, offsets included. The pop-up lies popUpShift() away from it.
    std::optional<QPointF> calculatedPopupPosition;

protected:
    QPointF calculatePopUpPosition() override;
};

} // namespace kit

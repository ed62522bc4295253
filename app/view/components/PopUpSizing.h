#pragma once

#include "platform/ui/popup/PopUpContainer.h"

namespace app {

/// Makes a pop-up as wide as `room` and at most as high, less the margins that the styles of
/// `styled` give.
inline void fitWithinMargins(platform::PopUpContainer& popUp, const QSizeF& room,
                             const platform::Component& styled)
{
    constexpr double DEFAULT_LR_MARGIN = 50;
    constexpr double DEFAULT_TB_MARGIN = 138.5;

    const double sides = styled.numberStyle("applicationLRMargin").value_or(DEFAULT_LR_MARGIN);
    const double ends = styled.numberStyle("applicationTBMargin").value_or(DEFAULT_TB_MARGIN);
    popUp.setPreferredSize({room.width() - 2 * sides, -1});
    popUp.setMaximumHeight(room.height() - 2 * ends);
}

} // namespace app

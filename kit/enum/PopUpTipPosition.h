#pragma once

#include <QVariantList>

namespace kit {

/// The side of a bubble that carries its tip, then the end of that side near which the tip sits.
/// With "aboveLeft" the tip is on top, so the bubble lies below what it points at.
struct PopUpTipPosition {
    static constexpr auto ABOVE_LEFT = "aboveLeft";
    static constexpr auto ABOVE_RIGHT = "aboveRight";
    static constexpr auto BELOW_LEFT = "belowLeft";
    static constexpr auto BELOW_RIGHT = "belowRight";
    static constexpr auto LEFT_ABOVE = "leftAbove";
    static constexpr auto LEFT_BELOW = "leftBelow";
    static constexpr auto RIGHT_ABOVE = "rightAbove";
    static constexpr auto RIGHT_BELOW = "rightBelow";

    /// One map for each position, with the position as its `label` and its `data`.
    static QVariantList getProvider();
};

} // namespace kit

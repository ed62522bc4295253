#pragma once

namespace kit {

/// The values that a control can take: the minimum, every step counted from it, and the maximum.
/// Not-a-number passes through every operation.
struct ValueGrid {
    double minimum = 0;
    double maximum = 0;
    double step = 0; ///< 0 allows every value between the bounds.

    /// The nearest value on the grid, with ties going up.
    double nearest(double value) const;
    /// The value limited to the bounds, provided that the maximum lies above the minimum.
    double clamped(double value) const;
};

} // namespace kit

#include "kit/util/ValueGrid.h"

#include "platform/text/Conversions.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace kit {

double ValueGrid::nearest(double value) const
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;

    // A fractional step is scaled up to a whole one, which divides without error.
    double scale = 1;
    double offset = value - minimum;
    double interval = step;
    if (step != std::floor(step)) {
        scale = std::pow(10, numberText(1 + step).section('.', 1).size());
        offset = roundHalfUp(offset * scale);
        interval = roundHalfUp(step * scale);
    }
    if (!(interval > 0) || !std::isfinite(offset))
        return value;

    const double lower = std::floor(offset / interval) * interval;
    const double upper = std::min(lower + interval, (maximum - minimum) * scale);
    return (offset - lower >= (upper - lower) / 2 ? upper : lower) / scale + minimum;
}

double ValueGrid::clamped(double value) const
{
    return maximum > minimum ? std::clamp(value, minimum, maximum) : value;
}

} // namespace kit

/*
 * Snaps and limits a control's value. For a fractional step, snapping counts the distance from the
 * minimum in whole units of the step's last decimal, and the minimum is added back at the end by
 * decimal digits.
 */
#include "kit/util/ValueGrid.h"

#include "platform/text/Conversions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace kit {

namespace {

/// Adds two numbers as they are written, so that 0.2 and 0.1 make 0.3.
double decimalSum(double first, double second)
{
    const auto decimalsOf = [](double number) {
        return int(
            QString::number(number, 'f', QLocale::FloatingPointShortest).section('.', 1).size());
    };
    const int decimals = std::max(decimalsOf(first), decimalsOf(second));
    return QString::number(first + second, 'f', decimals).toDouble();
}

} // namespace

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
    // A step that is zero, negative or not a number leaves the value as it is.
    if (!(interval > 0) || !std::isfinite(offset))
        return value;

    const double lower = std::floor(offset / interval) * interval;
    const double range = (maximum - minimum) * scale;
    // The last interval may be shorter than the step, and its own middle then decides. From 0 to 1
    // by 0.3, the value 0.97 becomes offset 10 between 9 and 10, which gives the maximum.
    const double upper = std::min(lower + interval, range);
    const double snapped = offset - lower >= (upper - lower) / 2 ? upper : lower;
    return snapped == range ? maximum : decimalSum(snapped / scale, minimum);
}

double ValueGrid::clamped(double value) const
{
    // std::clamp is undefined for a maximum below the minimum. Equal bounds, as in a default grid,
    // limit nothing either.
    return maximum > minimum ? std::clamp(value, minimum, maximum) : value;
}

} // namespace kit

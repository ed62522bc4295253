#pragma once

#include "platform/text/NumberFormat.h"

#include <QList>

namespace kit {

/// Operations on numbers. `rounding` is one of the modes of platform::NumberFormat.
struct NumberUtils {
    static constexpr auto LOGARITHMIC_VALUE = "returnLogarithmicValue";
    static constexpr auto REAL_VALUE = "returnRealValue";

    static double numberToPercent(double number);
    static double percentToNumber(double percent);

    /// 0 for an empty list.
    static double getMaximum(const QList<double>& values);
    static double generateRandomNumberWithinRange(double minimum, double maximum,
                                                  bool whole = true);

    /// Maps a number onto a logarithmic scale that starts at 0, or back from it.
    static double calculateLogarithmicValue(double number, double scale = 1, double base = 10,
                                            const QString& direction = LOGARITHMIC_VALUE);

    static int countDecimalPlaces(double number, const QString& separator = ".");

    /// The rounded value as text without thousands separators. A negative one is in parentheses.
    static QString
    numberNormalizer(const QVariant& value, int precision = 0,
                     const QString& rounding = platform::NumberFormat::ROUND_NEAREST);
    /// The nearest multiple of the step, with halves going up. A step of 0 changes nothing.
    static double getRoundedToNearest(double number, double step = 0);
    static double
    roundToNearestPrecision(const QVariant& value, int precision = 0,
                            const QString& rounding = platform::NumberFormat::ROUND_NEAREST);
};

} // namespace kit

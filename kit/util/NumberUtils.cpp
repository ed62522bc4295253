#include "kit/util/NumberUtils.h"

#include "platform/text/Conversions.h"

#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kit {

double NumberUtils::numberToPercent(double number)
{
    if (!std::isfinite(number))
        return number;
    // Moves the decimal point. Multiplying makes 0.29 into 28.999..., which would be cut to 28.
    return (QString::number(number, 'f', QLocale::FloatingPointShortest) + "e2").toDouble();
}

double NumberUtils::percentToNumber(double percent)
{
    return percent / 100;
}

double NumberUtils::getMaximum(const QList<double>& values)
{
    return values.isEmpty() ? 0 : std::ranges::max(values);
}

double NumberUtils::generateRandomNumberWithinRange(double minimum, double maximum, bool whole)
{
    const double number =
        QRandomGenerator::global()->generateDouble() * (maximum - minimum) + minimum;
    return whole ? platform::roundHalfUp(number) : number;
}

double NumberUtils::calculateLogarithmicValue(double number, double scale, double base,
                                              const QString& direction)
{
    if (direction == LOGARITHMIC_VALUE)
        return std::log10(number / scale + 1) / std::log10(base);
    return direction == REAL_VALUE ? scale * std::pow(base, number) - scale : qQNaN();
}

int NumberUtils::countDecimalPlaces(double number, const QString& separator)
{
    const QStringList parts = platform::numberText(number).split(separator);
    return std::isnan(number) || parts.size() < 2 ? 0 : int(parts.last().size());
}

QString NumberUtils::numberNormalizer(const QVariant& value, int precision, const QString& rounding)
{
    return platform::NumberFormat::plain(precision, rounding, false).format(value);
}

double NumberUtils::getRoundedToNearest(double number, double step)
{
    return step == 0 || std::isnan(step) ? number : platform::roundHalfUp(number / step) * step;
}

double NumberUtils::roundToNearestPrecision(const QVariant& value, int precision,
                                            const QString& rounding)
{
    return platform::NumberFormat().parse(
        numberNormalizer(platform::toNumber(value), precision, rounding));
}

} // namespace kit

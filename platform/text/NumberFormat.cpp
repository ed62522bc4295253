/*
 * Formats numbers and reads them back by the settings of a NumberFormat. Rounding is done on
 * decimal digits held as text: digitsOf() cuts or raises them without a sign, and format() then
 * adds separators, symbol and sign. A text given to format() passes through parse() first, so it
 * is read by the "From" settings and written by the "To" ones.
 */
#include "platform/text/NumberFormat.h"

#include "platform/text/Conversions.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace platform {

namespace {

constexpr int MAX_PRECISION = 100;

struct Digits {
    QString whole;
    QString fraction;
};

QString incremented(QString digits)
{
    // A 9 turns to 0 and carries on to the left; any other digit ends the loop. "199" gives "200",
    // and "999" runs out of digits and gives "1000".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = *digit == '9' ? QChar('0') : QChar(digit->unicode() + 1);
        if (*digit != '0')
            return digits;
    }
    return '1' + digits;
}

// Whether the magnitude goes up by one in the last kept place. For a negative number that means
// down: -1.2 grows to -2 when rounding down and is cut to -1 when rounding up.
bool growsInRounding(const QString& rounding, const QString& dropped, bool isNegative)
{
    if (dropped.isEmpty())
        return false;
    if (rounding == NumberFormat::ROUND_NEAREST)
        return dropped.front() >= '5';
    return rounding == (isNegative ? NumberFormat::ROUND_DOWN : NumberFormat::ROUND_UP);
}

Digits digitsOf(double number, int precision, const QString& rounding)
{
    const QString text = QString::number(std::abs(number), 'f', QLocale::FloatingPointShortest);
    const Digits exact{text.section('.', 0, 0), text.section('.', 1)};
    if (precision < 0 && rounding == NumberFormat::ROUND_NONE)
        return exact;

    // Rounding without a precision gives a whole number.
    const int places = std::clamp(precision, 0, MAX_PRECISION);
    // Whole and fraction are joined so that a carry can cross the point: 9.996 to two places keeps
    // "999", drops "6", grows to "1000" and splits into "10" and "00".
    QString kept = exact.whole + exact.fraction.leftJustified(places, '0', true);
    if (growsInRounding(rounding, exact.fraction.mid(places), number < 0))
        kept = incremented(kept);
    return {kept.chopped(places), kept.last(places)};
}

} // namespace

NumberFormat NumberFormat::plain(int precision, const QString& rounding, bool useNegativeSign)
{
    return {.precision = precision,
            .rounding = rounding,
            .useThousandsSeparator = false,
            .useNegativeSign = useNegativeSign};
}

QString NumberFormat::format(const QVariant& value) const
{
    const double number = isText(value) ? parse(value.toString()) : toNumber(value);
    if (!std::isfinite(number))
        return "";

    auto [text, fraction] = digitsOf(number, precision, rounding);
    // Keeps a negative number that is cut to nothing, such as -0.001 at two places, from getting a
    // sign.
    const bool isZero = text == "0" && fraction.count('0') == fraction.size();
    if (useThousandsSeparator) {
        // Working from the right leaves the positions still to come unmoved: 1234567 becomes
        // "1234,567", then "1,234,567".
        for (qsizetype position = text.size() - 3; position > 0; position -= 3)
            text.insert(position, thousandsSeparatorTo);
    }
    if (!fraction.isEmpty())
        text = (text == "0" && number != 0 ? QString() : text) + decimalSeparatorTo + fraction;

    text = alignSymbol == "right" ? text + currencySymbol : currencySymbol + text;
    if (number >= 0 || isZero)
        return text;
    return useNegativeSign ? '-' + text : '(' + text + ')';
}

double NumberFormat::parse(const QString& text) const
{
    static const QRegularExpression signedNumber(R"(^([^0-9.]*)([0-9.].*)$)");

    QString plain = text.trimmed();
    if (!currencySymbol.isEmpty())
        plain.remove(currencySymbol);
    // This must come before the decimal separator is replaced. With "." for thousands and "," for
    // decimals, "1.234,5" becomes "1234,5" and then "1234.5"; the other way round, the decimal
    // point would be removed as well.
    if (!thousandsSeparatorFrom.isEmpty())
        plain.remove(thousandsSeparatorFrom);
    if (!decimalSeparatorFrom.isEmpty())
        plain.replace(decimalSeparatorFrom, ".");

    const auto match = signedNumber.match(plain);
    const double magnitude = leadingNumber(match.capturedView(2));
    const QStringView prefix = match.capturedView(1);
    return prefix.contains('-') || prefix.contains('(') ? -magnitude : magnitude;
}

} // namespace platform

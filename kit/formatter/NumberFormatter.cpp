/*
 * Adds zero filling to the inherited number format: a chain's leadingZero sets the width, and
 * format() fills the finished text.
 */
#include "kit/formatter/NumberFormatter.h"

#include "platform/text/Conversions.h"

namespace kit {

NumberFormatter::NumberFormatter(const std::optional<QString>& chain)
{
    // Not left to the base, whose constructor could not reach `leadingZero`.
    if (chain)
        parseFormatPropertyChain(*chain);
}

QString NumberFormatter::format(const QVariant& value)
{
    const QString text = NumericFormatter::format(value);
    if (text == ".0")
        return "0";
    // With a width of 3, "7" becomes "007", while "7.5" and "1234" stay as they are.
    return text.contains('.') || leadingZero <= 1 ? text : text.rightJustified(leadingZero, '0');
}

void NumberFormatter::setFormatProperty(const QString& name, const QVariant& value)
{
    // A width of 1 or less, or one that is no number, does not replace the current one.
    if (const double width = platform::toNumber(value); name == "leadingZero" && width > 1)
        leadingZero = platform::toInt32(width);
    else
        NumericFormatter::setFormatProperty(name, value);
}

} // namespace kit

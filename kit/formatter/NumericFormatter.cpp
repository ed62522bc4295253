/*
 * Binds a formatter's settings to the properties of one NumberFormat, so a chain can set by name
 * whatever property that type declares. Formatting and deformatting both draw on this object.
 */
#include "kit/formatter/NumericFormatter.h"

#include "kit/formatter/FormatterUtil.h"
#include "platform/core/Binding.h"
#include "platform/text/Conversions.h"

#include <QMetaProperty>

#include <cmath>

namespace kit {

NumericFormatter::NumericFormatter(const std::optional<QString>& chain)
{
    if (chain)
        parseFormatPropertyChain(*chain);
}

QString NumericFormatter::format(const QVariant& value)
{
    // A value that is no number is still formatted, but the last good one stays remembered.
    if (!std::isnan(platform::toNumber(value)))
        setValue(value);
    return formatter.format(value);
}

QString NumericFormatter::deformat(const QVariant& value)
{
    return FormatterUtil::deformat(value, formatter.precision, formatter.useNegativeSign);
}

void NumericFormatter::setFormatProperty(const QString& name, const QVariant& value)
{
    const QMetaObject& settings = platform::NumberFormat::staticMetaObject;
    const int index = settings.indexOfProperty(qUtf8Printable(name));
    // A name without a property is dropped in silence, so a chain may carry pairs meant for other
    // readers.
    if (index < 0)
        return;
    // Only these two settings read "none" as empty; for any other, the word is written as given.
    const bool isSwitchedOff =
        value == "none" && (name == "currencySymbol" || name == "thousandsSeparatorTo");
    settings.property(index).writeOnGadget(&formatter, isSwitchedOff ? QVariant("") : value);
}

QVariant NumericFormatter::getFormatProperty(const QString& name) const
{
    return platform::readProperty(QVariant::fromValue(formatter), name);
}

} // namespace kit

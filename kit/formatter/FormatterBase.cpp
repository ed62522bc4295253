/*
 * Splits a settings chain into typed pairs and hands them to the formatter's setFormatProperty.
 * The chain is read to its end before the first setting is applied, so a malformed pair leaves the
 * formatter as it was.
 */
#include "kit/formatter/FormatterBase.h"

#include "platform/core/Error.h"
#include "platform/text/Conversions.h"

#include <cmath>

namespace kit {

namespace {

// Tries number, then truth value, then plain text: "2" gives 2, "TRUE" gives true and "left" stays
// text.
QVariant typed(const QString& text)
{
    // A blank is a common thousands separator, and not the number 0 here.
    const double number = platform::toNumber(text);
    if (std::isfinite(number) && !text.trimmed().isEmpty())
        return platform::toInt32(number);

    const QString word = text.toLower();
    return word == "true" || word == "false" ? QVariant(word == "true") : QVariant(text);
}

} // namespace

QVariantMap FormatterBase::readChain(const QString& chain)
{
    QVariantMap settings;
    for (const QString& pair : chain.split(';')) {
        const QStringList parts = pair.split('=');
        // A trailing ";" leaves an empty last pair and "a=b=c" gives three parts, so both are
        // refused.
        if (parts.size() != 2 || parts.last().isEmpty()) {
            throw platform::Error("A defined formatter property should be a defined property=value "
                                  "pair, but this property \n"
                                  + pair
                                  + " doesn't seem to follow that rule. Please fix accordingly.");
        }
        settings.insert(parts.first(), typed(parts.last()));
    }
    return settings;
}

void FormatterBase::parseFormatPropertyChain(const QString& chain)
{
    const QVariantMap settings = readChain(chain);
    // The map yields the names in sorted order, so no setting may rely on its place in the chain.
    for (const auto& [name, value] : settings.asKeyValueRange())
        setFormatProperty(name, value);
}

QString FormatterBase::deformat(const QVariant&)
{
    return platform::toTextOrEmpty(m_value);
}

} // namespace kit

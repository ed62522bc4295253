/*
 * Builds a lookup from key to label out of the items, then formats a value by its text. The field
 * settings are read only during that build, so they must be set before the items arrive.
 */
#include "kit/formatter/DataProviderFormatter.h"

#include "platform/core/Binding.h"
#include "platform/text/Conversions.h"

namespace kit {

DataProviderFormatter::DataProviderFormatter(const std::optional<QString>& chain)
{
    if (chain)
        parseFormatPropertyChain(*chain);
}

void DataProviderFormatter::setDataProviderDictionary(const QVariantList& items)
{
    const QString labelField = m_labelField.isEmpty() ? "label" : m_labelField;
    m_labels.clear();
    for (qsizetype position = 0; position < items.size(); ++position) {
        const QVariant& item = items[position];
        // With no value field the key is the position, so the third item answers to 2; of items
        // with equal keys the last one wins.
        const QVariant key =
            m_valueField.isEmpty() ? position : platform::readProperty(item, m_valueField);
        m_labels.insert(platform::toTextOrEmpty(key),
                        platform::toTextOrEmpty(platform::readProperty(item, labelField)));
    }
}

QString DataProviderFormatter::format(const QVariant& value)
{
    setValue(value);
    // No value and an unknown key both give an empty text.
    return platform::isNone(value) ? "" : m_labels.value(platform::toTextOrEmpty(value), "");
}

void DataProviderFormatter::setFormatProperty(const QString& name, const QVariant& value)
{
    if (name == "labelField")
        m_labelField = platform::toTextOrEmpty(value);
    else if (name == "valueField")
        m_valueField = platform::toTextOrEmpty(value);
}

} // namespace kit

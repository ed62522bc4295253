#pragma once

#include "kit/formatter/FormatterBase.h"

#include <QHash>

namespace kit {

/// Shows the label of the item that a value stands for: the item at that position or, when the
/// setting "valueField" names a field, the one that holds the value there.
class DataProviderFormatter : public FormatterBase {
public:
    explicit DataProviderFormatter(const std::optional<QString>& chain = {});

    /// Reads the items by the settings "labelField" and "valueField" as they are now.
    void setDataProviderDictionary(const QVariantList& items) override;
    QString format(const QVariant& value) override;
    void setFormatProperty(const QString& name, const QVariant& value) override;

private:
    QHash<QString, QString> m_labels;
    QString m_labelField;
    QString m_valueField;
};

} // namespace kit

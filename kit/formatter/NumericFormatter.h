#pragma once

#include "kit/formatter/FormatterBase.h"
#include "platform/text/NumberFormat.h"

namespace kit {

/// The body of the number, percentage and currency formatters. Their settings are those of
/// platform::NumberFormat, where "none" stands for no symbol or no thousands separator.
class NumericFormatter : public FormatterBase {
public:
    explicit NumericFormatter(const std::optional<QString>& chain = {});

    /// Remembers only a value that reads as a number.
    QString format(const QVariant& value) override;
    QString deformat(const QVariant& value) override;

    void setFormatProperty(const QString& name, const QVariant& value) override;
    QVariant getFormatProperty(const QString& name) const override;

    platform::NumberFormat formatter = platform::NumberFormat::currency();
};

} // namespace kit

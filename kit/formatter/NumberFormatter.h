#pragma once

#include "kit/formatter/NumericFormatter.h"

namespace kit {

/// Shows a number, and can fill a whole one with zeros in front.
class NumberFormatter : public NumericFormatter {
public:
    explicit NumberFormatter(const std::optional<QString>& chain = {});

    QString format(const QVariant& value) override;
    void setFormatProperty(const QString& name, const QVariant& value) override;

    int leadingZero = 1; ///< The width to fill to.
};

} // namespace kit

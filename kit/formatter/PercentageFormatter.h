#pragma once

#include "kit/formatter/NumericFormatter.h"

namespace kit {

/// Shows a share as a percentage. The percent sign is set like a currency symbol, and deformat()
/// gives the percentage, not the share.
class PercentageFormatter : public NumericFormatter {
public:
    using NumericFormatter::NumericFormatter;

    /// Remembers any value.
    QString format(const QVariant& value) override;
};

} // namespace kit

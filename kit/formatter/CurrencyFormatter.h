#pragma once

#include "kit/formatter/NumericFormatter.h"

namespace kit {

/// Shows an amount of money.
class CurrencyFormatter : public NumericFormatter {
public:
    using NumericFormatter::NumericFormatter;
};

} // namespace kit

#pragma once

#include "kit/enum/FormatType.h"
#include "kit/interfaces/IFormatter.h"
#include "platform/text/NumberFormat.h"

#include <memory>
#include <optional>

namespace kit {

/// Builds formatters from chains, and writes single numbers. Where `useNegativeSign` is off, a
/// negative number stands in parentheses.
class FormatterUtil {
public:
    /// The formatter that the chain's pair "type" names, set up by its other pairs:
    /// "type=NumberFormatter;precision=2". No chain, no type or an unknown one gives a
    /// NullFormatter. Throws an Error for a malformed chain, which the empty one is.
    static std::shared_ptr<IFormatter>
    parseFormatPropertyChain(const std::optional<QString>& chain);

    /// The rounded value without thousands separators.
    static QString numberNormalizer(const QVariant& value, int precision = 0,
                                    const QString& rounding = platform::NumberFormat::ROUND_NEAREST,
                                    bool useNegativeSign = false);
    static QString
    numberNormalizerPercent(double share, int precision = 0,
                            const QString& rounding = platform::NumberFormat::ROUND_NEAREST,
                            bool useNegativeSign = false, bool withPercentSign = true,
                            bool withDecimals = true);

    static QString format(const QVariant& value, const QString& formatType = FormatType::CURRENCY,
                          int precision = 0,
                          const QString& rounding = platform::NumberFormat::ROUND_NONE,
                          bool useThousandsSeparator = true, bool useNegativeSign = false,
                          const QString& alignSymbol = "left", const QString& symbol = {});
    /// The bare digits of a number or a display text, cut to the precision.
    static QString deformat(const QVariant& value, int precision = 0, bool useNegativeSign = true);

    /// Whole dollars, whatever the currency code.
    static QString formatCurrency(const QVariant& value, const QString& currencyCode = "USD");
    static QString deformatCurrency(const QVariant& value);

protected:
    static const platform::NumberFormat& getDefaultFormatter();
    static const platform::NumberFormat& getDefaultDeformatter();
};

} // namespace kit

/*
 * Picks and builds a formatter from a settings chain, and formats single numbers without one. The
 * chain is read twice: here for its type, then by the chosen formatter's constructor for its
 * settings. The number methods set up a platform NumberFormat from their arguments and let it
 * write the text, while the two currency methods share fixed ones that are built on first use.
 */
#include "kit/formatter/FormatterUtil.h"

#include "kit/formatter/CurrencyFormatter.h"
#include "kit/formatter/DataProviderFormatter.h"
#include "kit/formatter/NullFormatter.h"
#include "kit/formatter/NumberFormatter.h"
#include "kit/formatter/PercentageFormatter.h"
#include "kit/util/NumberUtils.h"
#include "platform/text/Conversions.h"

namespace kit {

using platform::NumberFormat;

namespace {

template <typename Formatter>
std::shared_ptr<IFormatter> create(const QString& chain)
{
    return std::make_shared<Formatter>(chain);
}

} // namespace

std::shared_ptr<IFormatter>
FormatterUtil::parseFormatPropertyChain(const std::optional<QString>& chain)
{
    // Each entry is an instance of create, so a further formatter needs a constructor that takes
    // the chain and a line here.
    static const QHash<QString, std::shared_ptr<IFormatter> (*)(const QString&)> factories{
        {"NumberFormatter", create<NumberFormatter>},
        {"PercentageFormatter", create<PercentageFormatter>},
        {"CurrencyFormatter", create<CurrencyFormatter>},
        {"DataProviderFormatter", create<DataProviderFormatter>},
    };
    const QString type = chain ? FormatterBase::readChain(*chain).value("type").toString() : "";
    // An unknown type yields a null pointer from the table. The chain is dereferenced only after a
    // factory was found, which needs a type and so a chain.
    const auto factory = factories.value(type);
    return factory ? factory(*chain) : std::make_shared<NullFormatter>();
}

QString FormatterUtil::numberNormalizer(const QVariant& value, int precision,
                                        const QString& rounding, bool useNegativeSign)
{
    return NumberFormat::plain(precision, rounding, useNegativeSign).format(value);
}

QString FormatterUtil::numberNormalizerPercent(double share, int precision, const QString& rounding,
                                               bool useNegativeSign, bool withPercentSign,
                                               bool withDecimals)
{
    const QString text =
        numberNormalizer(NumberUtils::numberToPercent(share), precision, rounding, useNegativeSign);
    // The cut comes after the rounding and does not round again: "12.75" becomes "12%".
    return (withDecimals ? text : text.section('.', 0, 0)) + (withPercentSign ? "%" : "");
}

QString FormatterUtil::format(const QVariant& value, const QString& formatType, int precision,
                              const QString& rounding, bool useThousandsSeparator,
                              bool useNegativeSign, const QString& alignSymbol,
                              const QString& symbol)
{
    // Returns the plain text before the value is read as a number, so none of the other arguments
    // has an effect.
    if (formatType == FormatType::NONE)
        return platform::toText(value);

    const NumberFormat formatter{.precision = precision,
                                 .rounding = rounding,
                                 .useThousandsSeparator = useThousandsSeparator,
                                 .useNegativeSign = useNegativeSign,
                                 .currencySymbol = symbol,
                                 .alignSymbol = alignSymbol};
    const double number = platform::toNumber(value);
    // Only a percentage is converted first; any other type is written as the number it is, with
    // the symbol the caller gave.
    return formatter.format(
        formatType == FormatType::PERCENTAGE ? NumberUtils::numberToPercent(number) : number);
}

QString FormatterUtil::deformat(const QVariant& value, int precision, bool useNegativeSign)
{
    return numberNormalizer(value, precision, NumberFormat::ROUND_NONE, useNegativeSign);
}

QString FormatterUtil::formatCurrency(const QVariant& value, const QString&)
{
    return getDefaultFormatter().format(value);
}

QString FormatterUtil::deformatCurrency(const QVariant& value)
{
    return getDefaultDeformatter().format(value);
}

const NumberFormat& FormatterUtil::getDefaultFormatter()
{
    static const NumberFormat formatter{.precision = 0, .currencySymbol = "$"};
    return formatter;
}

// Rounds to whole numbers and leaves out the thousands separator, so 1234.6 comes out as 1235.
const NumberFormat& FormatterUtil::getDefaultDeformatter()
{
    static const NumberFormat deformatter{
        .precision = 0, .rounding = NumberFormat::ROUND_NEAREST, .thousandsSeparatorTo = ""};
    return deformatter;
}

} // namespace kit

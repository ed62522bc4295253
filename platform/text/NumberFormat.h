#pragma once

#include <QObject>
#include <QVariant>

namespace platform {

/// Writes numbers and amounts of money. The settings are properties, so they can be set by name.
///
/// Rounding works on the number's shortest decimal text, so 1.005 rounds to 1.01 as it reads.
/// Nothing stands before the decimal separator of a magnitude below 1.
struct NumberFormat {
    Q_GADGET
    Q_PROPERTY(int precision MEMBER precision)
    Q_PROPERTY(QString rounding MEMBER rounding)
    Q_PROPERTY(bool useThousandsSeparator MEMBER useThousandsSeparator)
    Q_PROPERTY(QString thousandsSeparatorFrom MEMBER thousandsSeparatorFrom)
    Q_PROPERTY(QString thousandsSeparatorTo MEMBER thousandsSeparatorTo)
    Q_PROPERTY(QString decimalSeparatorFrom MEMBER decimalSeparatorFrom)
    Q_PROPERTY(QString decimalSeparatorTo MEMBER decimalSeparatorTo)
    Q_PROPERTY(bool useNegativeSign MEMBER useNegativeSign)
    Q_PROPERTY(QString currencySymbol MEMBER currencySymbol)
    Q_PROPERTY(QString alignSymbol MEMBER alignSymbol)

public:
    static constexpr auto ROUND_NONE = "none"; ///< Cuts the further decimals.
    static constexpr auto ROUND_NEAREST = "nearest"; ///< Halves go away from zero.
    static constexpr auto ROUND_UP = "up"; ///< Toward positive infinity.
    static constexpr auto ROUND_DOWN = "down"; ///< Toward negative infinity.

    /// The starting settings of the currency form: those below, with the symbol "$".
    static NumberFormat currency() { return {.currencySymbol = "$"}; }
    /// Bare digits: no symbol and no thousands separator.
    static NumberFormat plain(int precision, const QString& rounding, bool useNegativeSign);

    /// The text of a number, or of a text that reads as one; "" for anything else.
    QString format(const QVariant& value) const;
    /// Skips symbols and thousands separators. A minus sign or parentheses make it negative.
    double parse(const QString& text) const;

    int precision = -1; ///< Decimal places; -1 keeps the number's own.
    QString rounding = ROUND_NONE;
    bool useThousandsSeparator = true;
    QString thousandsSeparatorFrom = ",";
    QString thousandsSeparatorTo = ",";
    QString decimalSeparatorFrom = ".";
    QString decimalSeparatorTo = ".";
    bool useNegativeSign = true; ///< Off: a negative number stands in parentheses.
    QString currencySymbol{};
    QString alignSymbol = "left";
};

} // namespace platform

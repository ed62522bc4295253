/*
 * Checks how numbers are written with grouping, rounding and currency symbols, and how such texts
 * are read back. Each row of the rounding table goes through format() with its own precision and
 * mode, while the other test varies separators and symbols. Rounding works on the decimal digits a
 * reader sees, not on the binary value behind them. Input without a finite number yields an empty
 * text.
 */
#include "platform/text/NumberFormat.h"

#include "tests/support/TestRegistry.h"

using platform::NumberFormat;

class NumberFormatTest : public QObject {
    Q_OBJECT

private slots:
    void roundsTheDecimalText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("rounding");
        QTest::addColumn<QString>("text");
        // A precision of -1 keeps the decimals the number has.
        QTest::newRow("own decimals") << 1234567.125 << -1 << "none"
                                      << "1,234,567.125";
        QTest::newRow("filled") << 5.0 << 2 << "none"
                                << "5.00";
        QTest::newRow("cut") << -1.999 << 2 << "none"
                             << "-1.99";
        // The nearest double to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00.
        QTest::newRow("as it reads") << 1.005 << 2 << "nearest"
                                     << "1.01";
        // The carry runs through all the nines and adds a digit, so grouping has to come after
        // rounding.
        QTest::newRow("carry") << 999.995 << 2 << "nearest"
                               << "1,000.00";
        QTest::newRow("negative half") << -2.5 << 0 << "nearest"
                                       << "-3";
        QTest::newRow("up") << 1.01 << 1 << "up"
                            << "1.1";
        QTest::newRow("up, exact") << 1.1 << 1 << "up"
                                   << "1.1";
        // Up means toward positive infinity and down toward negative infinity, not away from zero
        // and back: -1.19 rises to -1.1, and -1.11 falls to -1.2.
        QTest::newRow("up, negative") << -1.19 << 1 << "up"
                                      << "-1.1";
        QTest::newRow("down, negative") << -1.11 << 1 << "down"
                                        << "-1.2";
        // A number between 0 and 1 loses the zero before the point even if its decimals are cut to
        // nothing; only a true zero keeps it.
        QTest::newRow("below one") << 0.04 << 1 << "none"
                                   << ".0";
        QTest::newRow("zero") << 0.0 << 1 << "none"
                              << "0.0";
        QTest::newRow("no negative zero") << -0.4 << 0 << "nearest"
                                          << "0";
        QTest::newRow("huge") << 1e21 << 0 << "none"
                              << "1,000,000,000,000,000,000,000";
        QTest::newRow("infinite") << qInf() << 0 << "none"
                                  << "";
    }

    void roundsTheDecimalText()
    {
        QFETCH(double, number);
        QFETCH(int, precision);
        QFETCH(QString, rounding);
        // The extra parentheses keep the macro from splitting its argument at the comma between
        // the braces.
        QTEST((NumberFormat{.precision = precision, .rounding = rounding}.format(number)), "text");
    }

    void readsAndWritesSymbolsAndSeparators()
    {
        const NumberFormat euro{.thousandsSeparatorFrom = ".",
                                .thousandsSeparatorTo = " ",
                                .decimalSeparatorFrom = ",",
                                .decimalSeparatorTo = ",",
                                .useNegativeSign = false,
                                .currencySymbol = "€",
                                .alignSymbol = "right"};
        // The text is read with the "From" separators as -1234.5 and written with the "To" ones;
        // parentheses replace the minus sign and enclose the symbol.
        QCOMPARE(euro.format("-1.234,5€"), "(1 234,5€)");

        const NumberFormat dollars = NumberFormat::currency();
        QCOMPARE(dollars.format(-1234.5), "-$1,234.5");
        QCOMPARE(dollars.parse("($1,234.5)"), -1234.5);
        QCOMPARE(dollars.parse("$.5"), 0.5);
        for (const QVariant& noNumber : QVariantList{{}, "", "$", "n.a."})
            QCOMPARE(dollars.format(noNumber), "");
    }
};

OSTREL_TEST(NumberFormatTest)
#include "NumberFormatTest.moc"

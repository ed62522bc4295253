/*
 * Checks the formatters that turn values into text and back, and the chains of property=value
 * pairs, parted by semicolons, that set them up. FormatterUtil picks the formatter class by the
 * type pair, while a formatter made directly can take a chain itself. Formatters remember things
 * between calls, such as the last value or the items to look up, so the order of calls within a
 * test matters. The static functions of FormatterUtil format a single number without such an
 * object.
 */
#include "kit/formatter/DataProviderFormatter.h"
#include "kit/formatter/FormatterUtil.h"
#include "kit/formatter/NullFormatter.h"
#include "kit/formatter/NumberFormatter.h"
#include "kit/formatter/PercentageFormatter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;

class FormattersTest : public QObject {
    Q_OBJECT

private slots:
    void chainChoosesAndSetsUpTheFormatter_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const QString& chain, const QVariant& value,
                            const QString& text) { QTest::newRow(name) << chain << value << text; };
        const QString number = "type=NumberFormatter;currencySymbol=none;";
        const QString percentage = "type=PercentageFormatter;currencySymbol=%;alignSymbol=right;";
        const QString currency = "type=CurrencyFormatter;";

        // Without a type, or with one in the wrong letter case, the value comes out as plain text
        // and precision has no effect.
        row("no type", "precision=2", 1200.5, "1200.5");
        row("type in lower case", "type=numberformatter", 1200.5, "1200.5");
        row("none as plain text", "type=NullFormatter", {}, "null");
        // The number is written with the fewest digits that still identify the double, filled up
        // with zeros and without an exponent.
        row("large number as plain text", "type=NullFormatter", 18446744073709551616.0,
            "18446744073709552000");
        row("precision", number + "precision=2", 1200.5, "1,200.50");
        // Of two pairs for one property the last one counts, its 2.9 is cut to 2, and an unknown
        // property is ignored, so 1 becomes 1.00.
        row("last pair, cut", number + "precision=0;precision=2.9;unknown=1", 1, "1.00");
        row("truth value", number + "useThousandsSeparator=FALSE", 1200, "1200");
        row("leading zeros", number + "leadingZero=3", 5, "005");
        // A number with a fraction gets no leading zeros: 1.5 stays as it is, where 5 with
        // leadingZero=3 became 005.
        row("no zeros before a point", number + "leadingZero=5", 1.5, "1.5");
        // At one decimal place 0.04 has nothing but a zero left, and neither the point nor that
        // zero is written.
        row("bare point", number + "precision=1", 0.04, "0");
        row("no number", number + "precision=1", "abc", "");
        row("percent", percentage + "precision=0", "0.25", "25%");
        // In binary floating point 0.29 times 100 comes out slightly below 29, so simply cutting
        // the product would show 28%.
        row("percent loses no digit", percentage + "precision=0", 0.29, "29%");
        // A text that already has its percent sign is not multiplied again, while the text 0.25
        // above is read as a number.
        row("percent text stays", percentage + "precision=0", "25%", "25%");
        row("percent, no separator", percentage + "thousandsSeparatorTo=none", 12, "1200%");
        row("currency, no separator", currency + "thousandsSeparatorTo=none", 1200, "$1200");
        // The blank after the equals sign is the value itself, so trimming the pairs would break
        // this row.
        row("blank as separator", currency + "thousandsSeparatorTo= ", 1200, "$1 200");
        row("parentheses", currency + "useNegativeSign=false", -1200, "($1,200)");
    }

    void chainChoosesAndSetsUpTheFormatter()
    {
        QFETCH(QString, chain);
        QFETCH(QVariant, value);
        QTEST(FormatterUtil::parseFormatPropertyChain(chain)->format(value), "text");
    }

    void malformedChainNamesItsPairAndSetsNothing()
    {
        // Each malformed pair follows a good precision=2. That precision still reads -1 afterwards
        // shows that no pair of a bad chain takes effect, not even those before the mistake.
        for (const QString pair : {"", "rounding", "rounding=", "a=b=c"}) {
            NumberFormatter formatter;
            QCOMPARE(support::errorOf(
                         [&] { formatter.parseFormatPropertyChain("precision=2;" + pair); }),
                     "A defined formatter property should be a defined property=value pair, but "
                     "this property \n"
                         + pair + " doesn't seem to follow that rule. Please fix accordingly.");
            QCOMPARE(formatter.getFormatProperty("precision"), -1);
        }
        // An empty chain is an error, whereas no chain at all gives a formatter that writes plain
        // text.
        QVERIFY_THROWS_EXCEPTION(platform::Error, FormatterUtil::parseFormatPropertyChain(""));
        QCOMPARE(FormatterUtil::parseFormatPropertyChain(std::nullopt)->format(5), "5");
    }

    void remembersValuesAndDeformats()
    {
        NumberFormatter number("precision=1;leadingZero=2");
        number.format(5);
        number.format("abc");
        // The text abc is no number, so the 5 formatted before it is still the remembered value.
        QCOMPARE(number.value(), 5);
        // Symbol and separator are dropped and the precision of one place is applied by cutting:
        // 1,200.56 gives 1200.5, not 1200.6.
        QCOMPARE(number.deformat("-$1,200.56"), "-1200.5");
        QCOMPARE(number.getFormatProperty("leadingZero"), QVariant());

        PercentageFormatter percentage;
        percentage.format("abc");
        // Unlike NumberFormatter, this one also remembers a text that is no number.
        QCOMPARE(percentage.value(), "abc");
        QCOMPARE(percentage.deformat("25%"), "25");

        NullFormatter plain;
        // deformat ignores its argument here and gives the value formatted last: nothing before
        // the first format, then 5 even when asked about 7.
        QCOMPARE(plain.deformat("7"), "");
        plain.format(5);
        QCOMPARE(plain.deformat("7"), "5");
    }

    void showsLabelsByPositionOrByField()
    {
        const QVariantList items{QVariantMap{{"label", "A"}, {"code", 10}},
                                 QVariantMap{{"label", "B"}, {"code", 20}, {"name", "Bee"}}};
        DataProviderFormatter formatter;
        QCOMPARE(formatter.format(1), "");

        formatter.setDataProviderDictionary(items);
        // New fields do not touch the items already set. The formatter still goes by position and
        // by the label field, so 1.0 gives the second item, B, and 2 lies past the end.
        formatter.parseFormatPropertyChain("valueField=code;labelField=name");
        QCOMPARE(formatter.format(1.0), "B");
        QCOMPARE(formatter.format(2), "");

        // Setting the items again makes the fields count. Now 1 is a code that no item has, 10
        // finds an item without a name, and 20 finds Bee. deformat goes the opposite way, from the
        // name to the code.
        formatter.setDataProviderDictionary(items);
        QCOMPARE(formatter.format(1), "");
        QCOMPARE(formatter.format(10), "");
        QCOMPARE(formatter.format("20"), "Bee");
        QCOMPARE(formatter.deformat("Bee"), "20");

        // A key is the shortest text of the number.
        formatter.setDataProviderDictionary(
            {QVariantMap{{"name", "Large"}, {"code", 18446744073709551616.0}}});
        QCOMPARE(formatter.format("18446744073709552000"), "Large");
    }

    void writesSingleNumbers()
    {
        // A half is rounded away from zero here, so -1234.5 becomes -1235 and not -1234.
        QCOMPARE(FormatterUtil::numberNormalizer(-1234.5, 0, "nearest", true), "-1235");
        QCOMPARE(FormatterUtil::numberNormalizerPercent(0.256, 1), "25.6%");
        QCOMPARE(FormatterUtil::numberNormalizerPercent(0.256, 1, "nearest", false, true, false),
                 "25%");
        QCOMPARE(FormatterUtil::format(-1234.9), "(1,234)");
        QCOMPARE(FormatterUtil::format(0.125, "percentage", 1, "none", true, true, "right", "%"),
                 "12.5%");
        QCOMPARE(FormatterUtil::format("as is", "none"), "as is");
        // Formatting cuts the fraction, so -1234.9 gives 1,234 behind its sign, while
        // deformatCurrency rounds 1,234.9 to 1235.
        QCOMPARE(FormatterUtil::formatCurrency(-1234.9, "EUR"), "-$1,234");
        QCOMPARE(FormatterUtil::deformatCurrency("$1,234.9"), "1235");
    }
};

OSTREL_TEST(FormattersTest)
#include "FormattersTest.moc"

/*
 * Pins down the loose conversions between QVariant values and numbers, 32-bit integers, texts,
 * object pointers and truth values. Most tests walk a table of inputs and expected results in one
 * loop and share no state, so their order does not matter. The digits test takes its rows from the
 * slot with the same name plus _data, which Qt Test calls first. A NaN can be listed as an
 * expected number because QCOMPARE takes two NaN doubles as equal, although the == operator does
 * not.
 */
#include "platform/text/Conversions.h"

#include "tests/support/TestRegistry.h"

#include <QLocale>
#include <QPointer>
#include <QSharedPointer>

using namespace platform;

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void readsWholeTextsAsNumbers()
    {
        // Blanks around a number are skipped and leading zeros do not make it octal, but one stray
        // character, as in "12px" or "1,200", turns the whole text into NaN. An empty text counts
        // as 0, while a missing value and an invalid date are NaN. Too large a number becomes
        // infinite instead of failing.
        const std::pair<QVariant, double> cases[] = {{" 007 ", 7},
                                                     {"", 0},
                                                     {"-.5", -0.5},
                                                     {"+5.", 5},
                                                     {"1e3", 1000},
                                                     {"0x1F", 31},
                                                     {"-Infinity", -qInf()},
                                                     {"1e999", qInf()},
                                                     {true, 1},
                                                     {QDateTime::fromMSecsSinceEpoch(9), 9},
                                                     {"12px", qQNaN()},
                                                     {"1,200", qQNaN()},
                                                     {"0x", qQNaN()},
                                                     {"-", qQNaN()},
                                                     {{}, qQNaN()},
                                                     {QDateTime(), qQNaN()}};
        for (const auto& [value, number] : cases)
            QCOMPARE(toNumber(value), number);

        // Here only the start has to be a number. The "e" has no digits after it, so it is not
        // taken as an exponent and 12.5 remains. An empty text gives NaN, unlike the 0 of
        // toNumber().
        QCOMPARE(leadingNumber(u" 12.5e px"), 12.5);
        QCOMPARE(leadingNumber(u""), qQNaN());
    }

    void wrapsIntoThirtyTwoBits()
    {
        // The fraction is cut toward zero, then the rest wraps modulo 2^32 into the signed range:
        // 2147483648 is 2^31 and becomes INT_MIN, 4294967301 is 2^32 + 5 and becomes 5. 1e300 is a
        // multiple of 2^32, so 0 is left. A plain cast would be undefined for values outside int.
        const std::pair<double, int> cases[] = {
            {2.9, 2},          {-1.5, -1}, {2147483648.0, INT_MIN},
            {4294967301.0, 5}, {1e300, 0}, {qQNaN(), 0}};
        for (const auto& [number, whole] : cases)
            QCOMPARE(toInt32(number), whole);
    }

    void writesTheShortestText()
    {
        // Fixed notation holds from 1e-6 up to, but not including, 1e21; beyond that an exponent
        // appears. The sum of 0.1 and 0.2 needs all its 17 digits to read back as the same double.
        // A missing value is "null" alone but empty between the commas of a list.
        const std::pair<QVariant, QString> cases[] = {
            {5.0, "5"},
            {-0.0, "0"},
            {0.1 + 0.2, "0.30000000000000004"},
            {1e20, "100000000000000000000"},
            {1e21, "1e+21"},
            {1e-6, "0.000001"},
            {1.5e-7, "1.5e-7"},
            {QVariant::fromValue<quint8>(65), "65"},
            {QVariant::fromValue<qint16>(-7), "-7"},
            {qQNaN(), "NaN"},
            {false, "false"},
            {{}, "null"},
            {QVariant::fromValue<QObject*>(nullptr), "null"},
            {QVariantList{1, {}, "a"}, "1,,a"},
            {QVariantMap(), "[object Object]"}};
        for (const auto& [value, text] : cases)
            QCOMPARE(toText(value), text);
    }

    /// Past 2^53 fixed notation would write the exact binary value, not the shortest digits.
    void writesTheShortestDigitsPaddedWithZeros_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        // The exact value is 18446744073709551616, but the 17 digits 18446744073709552 already
        // identify this double, so three zeros fill the remaining places.
        QTest::newRow("2^64") << 18446744073709551616.0 << "18446744073709552000";
        QTest::newRow("-2^64") << -18446744073709551616.0 << "-18446744073709552000";
        QTest::newRow("1.2345678901234567e20") << 1.2345678901234567e20 << "123456789012345670000";
        QTest::newRow("2^60") << 1152921504606846976.0 << "1152921504606847000";
        // All 16 digits are needed here, so there is nothing to pad.
        QTest::newRow("2^53 + 2") << 9007199254740994.0 << "9007199254740994";
        QTest::newRow("below 1e21") << 999999999999999900000.0 << "999999999999999900000";
        QTest::newRow("fraction") << -123.456 << "-123.456";
        QTest::newRow("small") << 0.000123 << "0.000123";
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.7976931348623157e+308";
        QTest::newRow("smallest") << 5e-324 << "5e-324";
    }

    /// The same digits as the number engine's and the JSON encoder's.
    void writesTheShortestDigitsPaddedWithZeros()
    {
        QFETCH(const double, number);
        QFETCH(const QString, text);
        QCOMPARE(numberText(number), text);
        // The buffer is declared ahead of the view and outlives it, since a string_view owns no
        // characters. It need not end in a zero either, hence the explicit size below.
        NumberDigits digits;
        const std::string_view written = numberText(number, digits);
        QCOMPARE(QString::fromLatin1(written.data(), qsizetype(written.size())), text);
        QCOMPARE(toText(number), text);
        // Qt's 'f' format never switches to an exponent, so it can agree only within the range
        // that is written in fixed notation.
        if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21)
            QCOMPARE(QString::number(number, 'f', QLocale::FloatingPointShortest), text);
    }

    void findsTheObjectBehindAnyPointer()
    {
        QObject object;
        const auto shared = QSharedPointer<QObject>::create();
        // The last column tells nothing apart from something that is no object: a cleared QPointer
        // counts as nothing, just as an empty variant does, while an address stored as an integer
        // is a value, yet must not be followed as a pointer.
        const std::tuple<QVariant, const QObject*, bool> cases[] = {
            {QVariant::fromValue(&object), &object, false},
            {QVariant::fromValue(QPointer<QObject>(&object)), &object, false},
            {QVariant::fromValue(shared), shared.get(), false},
            {QVariant::fromValue(shared.toWeakRef()), shared.get(), false},
            {QVariant::fromValue(QPointer<QObject>()), nullptr, true},
            {QVariant::fromValue(quintptr(&object)), nullptr, false},
            {{}, nullptr, true}};
        for (const auto& [value, pointee, isNothing] : cases) {
            QCOMPARE(objectIn(value), pointee);
            QCOMPARE(isNone(value), isNothing);
        }
    }

    void tellsTruthAndLooseEquality()
    {
        for (const QVariant& value :
             QVariantList{{}, false, 0, qQNaN(), "", QVariant::fromValue<quint8>(0)})
            QVERIFY(!isTruthy(value));
        // A text is true as soon as it has a character, whatever it says, and a map is true even
        // when empty.
        for (const QVariant& value : QVariantList{"0", "false", -1, QVariantMap()})
            QVERIFY(isTruthy(value));

        // A text and a number are compared as numbers, but two texts by their characters, which is
        // why "12.0" equals 12 and not "12". Nothing equals a null pointer, yet not 0.
        QVERIFY(looselyEqual("12.0", 12));
        QVERIFY(looselyEqual(true, 1));
        QVERIFY(looselyEqual(QVariant::fromValue<quint8>(1), true));
        QVERIFY(looselyEqual({}, QVariant::fromValue(nullptr)));
        QVERIFY(!looselyEqual("12.0", "12"));
        QVERIFY(!looselyEqual({}, 0));
        QVERIFY(!looselyEqual(qQNaN(), qQNaN()));
    }

    void roundsHalvesUp()
    {
        // Halves go toward positive infinity, so -2.5 becomes -2, where std::round would give -3.
        QCOMPARE(roundHalfUp(2.5), 3);
        QCOMPARE(roundHalfUp(-2.5), -2);
        // Adding 0.5 and taking the floor would fail here: the sum is rounded to exactly 1.0
        // before floor sees it.
        QCOMPARE(roundHalfUp(0.49999999999999994), 0);
    }
};

OSTREL_TEST(ConversionsTest)
#include "ConversionsTest.moc"

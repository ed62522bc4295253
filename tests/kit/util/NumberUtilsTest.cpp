/*
 * Checks rounding, the logarithmic scale, small number helpers and random numbers, mainly at
 * halves, negative values and unusable input.
 */
#include "kit/util/NumberUtils.h"

#include "tests/support/TestRegistry.h"

using kit::NumberUtils;

class NumberUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void roundsToStepsWithHalvesGoingUp()
    {
        QCOMPARE(NumberUtils::getRoundedToNearest(7, 5), 5);
        // 7.5 / 5 = 1.5 goes up to 2 steps; -1.5 goes up as well, to -1 step, hence -5.
        QCOMPARE(NumberUtils::getRoundedToNearest(7.5, 5), 10);
        QCOMPARE(NumberUtils::getRoundedToNearest(-7.5, 5), -5);
        QCOMPARE(NumberUtils::getRoundedToNearest(3.2), 3.2);
        QCOMPARE(NumberUtils::getRoundedToNearest(3.2, qQNaN()), 3.2);
    }

    void roundsToAPrecisionAndKeepsTheSign()
    {
        QCOMPARE(NumberUtils::numberNormalizer(1234.6), "1235");
        // Parentheses stand for the minus sign.
        QCOMPARE(NumberUtils::numberNormalizer(-2.56, 1), "(2.6)");
        QCOMPARE(NumberUtils::roundToNearestPrecision(-2.56, 1), -2.6);
        // Down means towards the lower number, so -0.251 becomes -0.26 and not -0.25.
        QCOMPARE(NumberUtils::roundToNearestPrecision("-0.251", 2, "down"), -0.26);
        QVERIFY(qIsNaN(NumberUtils::roundToNearestPrecision("12 apples")));
    }

    void mapsOntoTheLogarithmicScaleAndBack()
    {
        QCOMPARE(NumberUtils::calculateLogarithmicValue(99), 2);
        // log2(35 / 5 + 1) = log2(8) = 3; the way back is 5 * (2^3 - 1) = 35.
        QCOMPARE(NumberUtils::calculateLogarithmicValue(35, 5, 2), 3);
        QCOMPARE(NumberUtils::calculateLogarithmicValue(3, 5, 2, "returnRealValue"), 35);
        QVERIFY(qIsNaN(NumberUtils::calculateLogarithmicValue(3, 5, 2, "sideways")));
    }

    void keepsFractions()
    {
        QCOMPARE(NumberUtils::getMaximum({-3, -1.5, -2}), -1.5);
        QCOMPARE(NumberUtils::getMaximum({}), 0);
        QCOMPARE(NumberUtils::countDecimalPlaces(1.25), 2);
        QCOMPARE(NumberUtils::countDecimalPlaces(300), 0);
        // -0.29 * 100 is slightly off -29 in binary, so `==` demands a result without that error.
        QVERIFY(NumberUtils::numberToPercent(-0.29) == -29);
    }

    void drawsWholeNumbersFromBothEndsOfTheRange()
    {
        QSet<double> drawn;
        // With 500 draws from three values, missing one by chance is practically impossible.
        for (int i = 0; i < 500; ++i)
            drawn.insert(NumberUtils::generateRandomNumberWithinRange(3, 5));
        QCOMPARE(drawn, QSet<double>({3, 4, 5}));
    }
};

OSTREL_TEST(NumberUtilsTest)
#include "NumberUtilsTest.moc"

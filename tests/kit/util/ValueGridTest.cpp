/*
 * Checks that `ValueGrid` moves a number to the nearest value of a range with steps. The rows
 * supply a grid, written as minimum, maximum and step, with a value and its expected neighbour;
 * the test below compares the two as texts.
 */
#include "kit/util/ValueGrid.h"

#include "platform/text/Conversions.h"
#include "tests/support/TestRegistry.h"

#include <QTest>

using kit::ValueGrid;
using platform::numberText;

class ValueGridTest : public QObject {
    Q_OBJECT

private slots:
    void snapsToTheNearestValue_data()
    {
        QTest::addColumn<ValueGrid>("grid");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("nearest");

        QTest::newRow("a tie goes up") << ValueGrid{0, 100, 1} << 12.5 << 13.0;
        QTest::newRow("below the minimum") << ValueGrid{0, 100, 1} << -5.0 << 0.0;
        QTest::newRow("infinity") << ValueGrid{0, 100, 1} << qInf() << 100.0;
        // The values are 5, 7, 9 and so on, so the steps start at the minimum and not at 0.
        QTest::newRow("counted from the minimum") << ValueGrid{5, 20, 2} << 7.9 << 7.0;
        QTest::newRow("negative range") << ValueGrid{-10, -1, 2} << -7.0 << -6.0;
        // The maximum counts as a value although the steps end at 9; 9.5 lies halfway and goes up.
        QTest::newRow("maximum off the grid") << ValueGrid{0, 10, 3} << 9.5 << 10.0;
        QTest::newRow("fraction, down") << ValueGrid{0, 10, 0.25} << 0.37 << 0.25;
        QTest::newRow("fraction, up") << ValueGrid{0, 10, 0.25} << 0.375 << 0.5;
        // 0.1 + 2 * 0.1 gives 0.30000000000000004 in binary, which must not show.
        QTest::newRow("fractional minimum") << ValueGrid{0.1, 1, 0.1} << 0.31 << 0.3;
        // The minimum has more decimals than the step, and the result has to keep them.
        QTest::newRow("finer minimum") << ValueGrid{0.14, 5, 1} << 1.0 << 1.14;
        QTest::newRow("fractional maximum") << ValueGrid{0.2, 0.9, 0.1} << 0.89 << 0.9;
        QTest::newRow("no step") << ValueGrid{0, 10, 0} << 3.21 << 3.21;
        // 10 / 1e-20 is 1e21 steps, more than a 64-bit integer holds, so the value is left alone
        // as with no step.
        QTest::newRow("step too fine to count") << ValueGrid{0, 10, 1e-20} << 3.21 << 3.21;
        QTest::newRow("no number") << ValueGrid{0, 10, 1} << qQNaN() << qQNaN();
    }

    void snapsToTheNearestValue()
    {
        QFETCH(ValueGrid, grid);
        QFETCH(double, value);
        QFETCH(double, nearest);
        // As texts, since a control shows the last digits that a fuzzy comparison forgives.
        QCOMPARE(numberText(grid.nearest(value)), numberText(nearest));
    }
};

OSTREL_TEST(ValueGridTest)
#include "ValueGridTest.moc"

/*
 * Drives a list of numbered floors by tap and by key, and checks the selection that the list
 * reports against what the screen shows. offer() replaces the rows and lets the list settle, so a
 * test can go on with a shorter or an empty list. A floor is compared by its number and found on
 * the screen by its label.
 */
#include "platform/ui/controls/SpinnerList.h"

#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

using platform::SpinnerList;

namespace {

struct Floor {
    int number = 0;
    QString label;
};

struct Bench : support::Workbench {
    Bench() { offer(30); }

    void offer(int count)
    {
        QList<Floor> floors;
        for (int number = 0; number < count; ++number)
            floors.append({number, QString("Floor %1").arg(number)});
        list.setDataProvider(floors);
        driver.settle();
    }

    // For a list with a selection; where none is expected, the tests ask selectedItem() itself.
    int selectedFloor() const { return list.selectedItem<Floor>().value().number; }

    // A row counts as shown when its centre lies within the list, even if an edge is cut off.
    bool showsRow(const QString& label) const
    {
        return list.contains(list.mapFromScene(driver.centerOf(*driver.find(label))));
    }

    SpinnerList& list = place<SpinnerList>("SpinnerList {}");
};

} // namespace

class SpinnerListTest : public QObject {
    Q_OBJECT

private slots:
    void tapSelectsARowAndNewRowsStartAtTheFirst()
    {
        Bench bench;
        bench.driver.tap("Floor 20");
        QCOMPARE(bench.selectedFloor(), 20);
        QVERIFY(bench.driver.state("Floor 20").selected);

        bench.offer(3);
        // Three rows have the indexes 0 to 2, so 3 is ignored and the first row stays selected,
        // whereas -1 clears the selection.
        bench.list.setSelectedIndex(3);
        QCOMPARE(bench.selectedFloor(), 0);
        QVERIFY(bench.showsRow("Floor 0"));
        bench.list.setSelectedIndex(-1);
        QVERIFY(!bench.list.selectedItem<Floor>() && !bench.driver.state("Floor 0").selected);

        bench.offer(0);
        QVERIFY(!bench.list.selectedItem<Floor>());
    }

    void keysMoveTheSelectionAndKeepItInSight()
    {
        Bench bench;
        bench.driver.tabTo("Floor 0");
        // Each step starts where the one before ended: PageDown goes from 1 to 6, and Up at 0 and
        // Down at 29 stay put.
        const QList<std::pair<Qt::Key, int>> steps{
            {Qt::Key_Up, 0},    {Qt::Key_Down, 1}, {Qt::Key_PageDown, 6}, {Qt::Key_End, 29},
            {Qt::Key_Down, 29}, {Qt::Key_Up, 28},  {Qt::Key_Home, 0},
        };
        for (const auto& [key, floor] : steps) {
            bench.driver.press(key);
            QCOMPARE(bench.selectedFloor(), floor);
            QCOMPARE(bench.driver.focused(), QString("Floor %1").arg(floor));
            QVERIFY(bench.showsRow(bench.driver.focused()));
        }
    }
};

OSTREL_TEST(SpinnerListTest)
#include "SpinnerListTest.moc"

/*
 * Drags a list to both of its ends and records how far the scroll position goes, with overshoot
 * first off and then on.
 */
#include "kit/ui/components/MobileScroller.h"

#include "kit/ui/KitStyles.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using kit::MobileScroller;

class MobileScrollerTest : public QObject {
    Q_OBJECT

private slots:
    void passesTheEndsOnlyWithOvershoot()
    {
        support::Workbench bench({kit::styleSheet()});
        // Ten rows of 50 make 500 of content in a height of 400, so the position ranges from 0 to
        // 100.
        auto& scroller = bench.place<MobileScroller>(R"(import Ostrel.Kit; MobileScroller {
            y: 100; width: 400; height: 400; viewport: list
            List { id: list; anchors.fill: parent; model: 10; delegate: Item { height: 50 } }
        })");
        qreal least = 0;
        qreal most = 0;
        // The extremes are gathered on each change, because the position at rest would not reveal
        // a passing overshoot.
        connect(&scroller, &MobileScroller::verticalScrollPositionChanged, [&] {
            least = std::min(least, scroller.verticalScrollPosition());
            most = std::max(most, scroller.verticalScrollPosition());
        });
        const auto dragToBothEnds = [&] {
            least = most = 0;
            // Both drags cover 360, more than the range of 100, so each pushes past an end.
            bench.driver.drag({100, 120}, {100, 480});
            bench.driver.drag({100, 480}, {100, 120});
        };

        scroller.setOvershootEnabled(false);
        dragToBothEnds();
        QCOMPARE(std::pair(least, most), std::pair(0.0, 100.0));
        QCOMPARE(scroller.verticalScrollPosition(), 100);

        scroller.setOvershootEnabled(true);
        dragToBothEnds();
        QVERIFY(least < 0 && most > 100);
    }
};

OSTREL_TEST(MobileScrollerTest)
#include "MobileScrollerTest.moc"

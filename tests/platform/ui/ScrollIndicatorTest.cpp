/*
 * Drags and clicks a list's scroll indicator with the mouse and checks where the list ends up. The
 * fixture works out the scroll range from the list's own properties, so positions are compared
 * with top() and end() and not with fixed pixels. Points on the indicator are given as shares of
 * its height, and it is looked up anew for each.
 */
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QQuickWindow>
#include <QTest>

namespace {

struct Bench : support::Workbench {
    Bench() { driver.settle(); }

    /// The list's one child that is not its content.
    QQuickItem& indicator() const
    {
        for (QQuickItem* child : list.childItems()) {
            if (child->property("flickable").isValid())
                return *child;
        }
        throw std::runtime_error("The list has no indicator.");
    }

    /// In the window, a point of the indicator at that share of its height.
    QPoint at(qreal share) const
    {
        const QQuickItem& bar = indicator();
        return bar.mapToScene({bar.width() / 2, share * bar.height()}).toPoint();
    }

    qreal property(const char* name) const { return list.property(name).toReal(); }
    qreal position() const { return property("contentY"); }
    qreal top() const { return property("originY") - property("topMargin"); }
    // With originY at 0, 50 rows of 60 give 3000 + 24 - 300 = 2724, while top() gives -8.
    qreal end() const
    {
        return property("originY") + property("contentHeight") + property("bottomMargin")
            - list.height();
    }

    QQuickWindow& window = stage.window();
    QQuickItem& list = place(R"(
        List {
            width: 300
            height: 300
            topMargin: 8
            bottomMargin: 24
            model: 50
            delegate: Item { width: 300; height: 60 }
        })");
};

} // namespace

class ScrollIndicatorTest : public QObject {
    Q_OBJECT

private slots:
    void showsOnlyWhenThereIsMoreToSee()
    {
        Bench bench;
        QVERIFY(bench.indicator().isVisible());
        // Three rows of 60 and the margins of 8 and 24 take 212 of the 300, so nothing is left to
        // scroll.
        bench.list.setProperty("model", 3);
        bench.driver.settle();
        QVERIFY(!bench.indicator().isVisible());
    }

    void aMouseDragsTheListAlong()
    {
        Bench bench;
        QTest::mousePress(&bench.window, Qt::LeftButton, {}, bench.at(0.02));
        QTest::mouseMove(&bench.window, bench.at(0.5));
        bench.driver.frame();
        const qreal way = bench.end() - bench.top();
        // With a range from -8 to 2724, this accepts positions between about 812 and 1904.
        QVERIFY(bench.position() > bench.top() + 0.3 * way
                && bench.position() < bench.top() + 0.7 * way);
        // Half a height below the indicator: the drag must go on outside it, yet stop at the end
        // of the list.
        QTest::mouseMove(&bench.window, bench.at(1.5));
        QTest::mouseRelease(&bench.window, Qt::LeftButton, {}, bench.at(1.5));
        bench.driver.frame();
        QCOMPARE(bench.position(), bench.end());

        // A press on the track brings the handle there.
        QTest::mouseClick(&bench.window, Qt::LeftButton, {}, bench.at(0.01));
        bench.driver.frame();
        QCOMPARE(bench.position(), bench.top());
    }
};

OSTREL_TEST(ScrollIndicatorTest)
#include "ScrollIndicatorTest.moc"

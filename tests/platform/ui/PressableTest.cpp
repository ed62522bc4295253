/*
 * Presses, holds and hides buttons in a real window and checks their clicks, focus and
 * auto-repeat, then checks what a scrolling pane tells a screen reader. The button tests build a
 * Bench, whose two buttons count their own clicks in QML, and read that count back after each
 * step. Time moves through the driver's manual clock, so a test can stop 10 ms short of a repeat.
 * Raw QTest mouse calls serve where the moment between press and release matters, driver calls
 * where the whole gesture does.
 */
#include "platform/ui/controls/PressableBase.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

using namespace std::chrono_literals;
using platform::PressableBase;

namespace {

struct Bench : support::Workbench {
    // The members below are initialised before this body runs, so the column is already placed and
    // has its layout before a test asks for a position.
    Bench() { driver.settle(); }

    // The name must be on offer at the time of the call, since the result of find() is
    // dereferenced at once.
    PressableBase& button(const QString& name) const
    {
        return *qobject_cast<PressableBase*>(driver.find(name));
    }

    int clicks(const QString& name) const { return button(name).property("clicks").toInt(); }

    QPoint center(const QString& name) const { return driver.centerOf(button(name)).toPoint(); }

    QQuickWindow& window = stage.window();
    QQuickItem& column = place(R"(
        Column {
            component Counted: Pressable {
                property int clicks: 0
                width: 200
                height: 48
                onClicked: clicks++
            }
            Counted { text: "Save" }
            Counted { text: "Step"; autoRepeat: true }
        })");
};

} // namespace

class PressableTest : public QObject {
    Q_OBJECT

private slots:
    void clicksOnlyWhenLetGoInside()
    {
        Bench bench;
        const QPoint inside = bench.center("Save");
        // Two buttons of 48 make a column 96 high. From the middle of the first, at 24, a further
        // 200 down is 224, clear of both.
        const QPoint outside = inside + QPoint(0, 200);

        QTest::mousePress(&bench.window, Qt::LeftButton, {}, inside);
        QVERIFY(bench.button("Save").isDown());
        QTest::mouseMove(&bench.window, outside);
        QVERIFY(!bench.button("Save").isDown());
        QTest::mouseRelease(&bench.window, Qt::LeftButton, {}, outside);
        QCOMPARE(bench.clicks("Save"), 0);

        // Leaving does not cancel the press for good: coming back before the release makes it a
        // click again.
        QTest::mousePress(&bench.window, Qt::LeftButton, {}, inside);
        QTest::mouseMove(&bench.window, outside);
        QTest::mouseMove(&bench.window, inside);
        QTest::mouseRelease(&bench.window, Qt::LeftButton, {}, inside);
        QCOMPARE(bench.clicks("Save"), 1);

        // One more and not two, so the touch is not counted a second time as a mouse click.
        bench.driver.tapByFinger(inside);
        QCOMPARE(bench.clicks("Save"), 2);
        // Hiding it while it is held lets it go without a click.
        PressableBase& save = bench.button("Save");
        QTest::mousePress(&bench.window, Qt::LeftButton, {}, inside);
        // The reference has to be taken before this line, because find() passes over hidden items.
        save.setVisible(false);
        QVERIFY(!save.isDown());
        QTest::mouseRelease(&bench.window, Qt::LeftButton, {}, inside);
        QCOMPARE(save.property("clicks"), 2);
    }

    void theKeyboardClicksItAndShowsItsFocus()
    {
        Bench bench;
        bench.driver.tap("Save");
        QCOMPARE(bench.clicks("Save"), 1);
        QVERIFY(!bench.button("Save").hasActiveFocus());

        bench.driver.tabTo("Save");
        QVERIFY(bench.driver.showsFocus());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            bench.driver.press(key);
        // One click from the tap and one from each of the three keys.
        QCOMPARE(bench.clicks("Save"), 4);

        // The focus moves away first, so that Save gains it afresh, this time for a mouse reason,
        // and shows no ring.
        bench.driver.tabTo("Step");
        bench.button("Save").forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(bench.button("Save").hasActiveFocus() && !bench.driver.showsFocus());
    }

    void heldItRepeatsOnTheClockAndNotOnceMore()
    {
        Bench bench;
        const QPoint step = bench.center("Step");
        QTest::mousePress(&bench.window, Qt::LeftButton, {}, step);
        bench.driver.wait(PressableBase::REPEAT_DELAY - 10ms);
        QCOMPARE(bench.clicks("Step"), 0);
        // The 10 ms complete the delay and bring the first click, and the two intervals bring one
        // each, which makes 3.
        bench.driver.wait(10ms + 2 * PressableBase::REPEAT_INTERVAL);
        QCOMPARE(bench.clicks("Step"), 3);
        QTest::mouseRelease(&bench.window, Qt::LeftButton, {}, step);
        // Long enough to reveal a timer that still runs after the release.
        bench.driver.wait(PressableBase::REPEAT_DELAY);
        QCOMPARE(bench.clicks("Step"), 3);

        // A short press is one click.
        bench.driver.tap("Step");
        QCOMPARE(bench.clicks("Step"), 4);
    }

    void aScreenReaderLearnsWhatIsScrolledAway()
    {
        support::Workbench bench;
        QQuickItem& scroller = bench.place(R"(
            Scroller {
                width: 200
                height: 100
                contentHeight: 180

                Column {
                    Pressable { width: 200; height: 60; text: "Near" }
                    Pressable { width: 200; height: 60; text: "Middle" }
                    Pressable { width: 200; height: 60; text: "Far" }
                    Field { visible: false; Accessible.name: "Hidden" }
                }
            })");
        bench.driver.settle();
        const auto isAway = [&](const QString& name) { return bench.driver.state(name).offscreen; };
        // The pane shows 0 to 100. Middle, from 60 to 120, is partly in view and so not away; Far
        // starts at 120.
        QVERIFY(!isAway("Near") && !isAway("Middle") && isAway("Far"));
        QVERIFY(bench.driver.sees("Scrollable content"));
        // Read from the pane itself: the driver looks only at what is visible.
        const QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&scroller);
        QStringList offered;
        for (int index = 0; index < pane->childCount(); ++index) {
            const QAccessibleInterface* child = pane->child(index);
            QCOMPARE(child->parent()->object(), static_cast<QObject*>(&scroller));
            QCOMPARE(pane->indexOfChild(child), index);
            offered.append(child->text(QAccessible::Name));
        }
        // Far is listed although it is scrolled away, so a reader can still reach it. Hidden is
        // not, because it is invisible.
        QCOMPARE(offered, QStringList({"Near", "Middle", "Far"}));

        scroller.setProperty("contentY", 120);
        // The pane now shows 120 to 220. Middle ends exactly at 120, and touching the edge does
        // not count as being in view.
        QVERIFY(isAway("Near") && isAway("Middle") && !isAway("Far"));

        // With nothing more to see, the pane is no stop of its own, and its controls stand in its
        // place.
        scroller.setProperty("contentY", 0);
        scroller.setProperty("contentHeight", 100);
        bench.driver.seeNo("Scrollable content");
        QVERIFY(bench.driver.sees("Near"));
        bench.driver.seeNo("Hidden");
    }
};

OSTREL_TEST(PressableTest)
#include "PressableTest.moc"

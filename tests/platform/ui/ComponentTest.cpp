/*
 * Drives whole screens in a test window: views are pushed, covered and popped, styles looked up
 * and pop-ups laid on top, while the driver sends taps, keys and frames. Counter is the view on
 * most screens; a tap runs its add(), which puts off the new text and raises an event that bubbles
 * up to RootMediator. Bench ties both to a navigator and a slide. New text needs a frame, and
 * slides and fades need waiting or settling, so the order of driver calls matters. takeHeard()
 * also empties the record, so each check covers only what came since the last.
 */
#include "platform/core/CallLater.h"
#include "platform/core/Tracked.h"
#include "platform/device/Timer.h"
#include "platform/mvc/Mediator.h"
#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/popup/PopUpContainer.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QSignalSpy>

using namespace platform;
using namespace std::chrono_literals;

/// Counts the taps on its button, and raises "counted" for each.
class Counter : public View {
    Q_OBJECT

public:
    Counter()
    {
        // Only the button is required; a skin without it makes initialize() throw, which
        // reportsSkinWithoutRequiredPart() relies on.
        declarePart("countDisplay", m_countDisplay);
        declarePart("addButton", m_addButton, Need::Required);
    }

    void add()
    {
        // The count changes at once, but the display is written only in commitProperties(), so
        // several calls within a frame share one commit.
        m_count.assign(*m_count + 1);
        invalidateProperties();
        dispatchEvent(this, Event("counted", true));
    }

    // Counts only the commits that found a new count, not every call of commitProperties().
    int commits = 0;

protected:
    void partAdded(const QString&, QObject* part) override
    {
        // The member must already point at the part when this runs, or the comparison would miss
        // it.
        if (part == m_addButton)
            connect(m_addButton, &ButtonBase::clicked, this, &Counter::add);
    }

    void commitProperties() override
    {
        View::commitProperties();
        if (m_count.takeChange()) {
            ++commits;
            setPartProperty(m_countDisplay, "text", QString("Count %1").arg(*m_count));
        }
    }

private:
    Tracked<int> m_count;
    // A QPointer turns null by itself when its item is destroyed, so a discarded skin leaves no
    // dangling pointer here.
    QPointer<QQuickItem> m_countDisplay;
    QPointer<ButtonBase> m_addButton;
};

class Notice : public PopUpContainer {
    Q_OBJECT
};

namespace {

struct RootMediator : Mediator {
    using Mediator::Mediator;
    void onRegister() override
    {
        // The listeners sit on the application, not on a view, so they also hear views that are
        // created later.
        listen(viewComponent(), "counted", &RootMediator::note);
        listen(viewComponent(), View::REMOVED, &RootMediator::note);
    }
    // The target is the view that raised the event, not the application that listens, which gives
    // entries such as "counted first".
    void note(Event& event) { heard.append(event.type() + ' ' + event.target()->objectName()); }

    QStringList heard;
};

struct Bench : support::Workbench {
    Bench()
        : Workbench({QUrl("qrc:/platform/Styles.qml")})
    {
        facade.registerMediator(std::make_unique<RootMediator>("root", &application));
        slide.duration = 400ms;
    }

    Counter& push(const QString& name, View::DestructionPolicy policy = {})
    {
        // Everything is captured by value because the navigator calls this again, long after
        // push() has returned, when it goes back to a view it has discarded.
        const auto make = [=] {
            auto counter = std::make_unique<Counter>();
            counter->setObjectName(name);
            counter->destructionPolicy = policy;
            return counter;
        };
        navigator.pushView(make, &slide);
        // The new view is the active one as soon as pushView() returns, even though its slide has
        // only begun. The cast holds because the bench pushes nothing but Counters.
        return *static_cast<Counter*>(navigator.activeView());
    }

    QStringList takeHeard()
    {
        return std::exchange(static_cast<RootMediator*>(facade.retrieveMediator("root"))->heard,
                             {});
    }

    Facade facade;
    SlideViewTransition slide;
    ViewNavigator& navigator = application.navigator();
};

} // namespace

class ComponentTest : public QObject {
    Q_OBJECT

private slots:
    void commitsOnceAFrameAndBubblesToMediator()
    {
        Bench bench;
        Counter& counter = bench.push("first");

        bench.driver.tap("Add");
        bench.driver.see("Count 1");
        QCOMPARE(bench.takeHeard(), QStringList{"counted first"});

        counter.add();
        counter.add();
        // No frame has passed since the two calls, so the old text still stands.
        QVERIFY(bench.driver.sees("Count 1"));
        bench.driver.frame();
        QVERIFY(bench.driver.sees("Count 3"));
        // One commit came from the tap and one from both calls together.
        QCOMPARE(counter.commits, 2);

        const QPointF button = support::Driver::centerOf(*bench.driver.find("Add"));
        // A double click is two presses and two releases, and both have to count: 3 becomes 5.
        QTest::mouseDClick(&bench.stage.window(), Qt::LeftButton, {}, button.toPoint());
        bench.driver.frame();
        QVERIFY2(bench.driver.sees("Count 5"), "Two quick taps are two clicks.");
    }

    void resolvesStylesFromItemToGlobal()
    {
        Bench bench;
        Counter& counter = bench.push("first");
        auto& button = *qobject_cast<Component*>(counter.skinPart("addButton"));
        QCOMPARE(counter.getStyle("size"), 2);
        QCOMPARE(button.getStyle("size"), 1);
        QVERIFY(!button.getStyle("shape").isValid());

        counter.setStyleName("large");
        QCOMPARE(counter.getStyle("size"), 3);
        // A value set on the item itself beats the one from its style name.
        counter.setStyle("size", 4);
        QCOMPARE(counter.getStyle("size"), 4);
        // An invalid value removes the item's own one, so the lookup falls back to ".large" and
        // sees its change to 5.
        counter.setStyle("size", {});
        bench.stage.styles().setStyle(".large", "size", 5);
        QCOMPARE(counter.getStyle("size"), 5);

        const QSignalSpy changes(&button, &Component::stylesChanged);
        QCOMPARE(button.getStyle("tone"), "global");
        // The button has no tone of its own, so the value set on its ancestor replaces the global
        // one and is announced just once.
        bench.application.setStyle("tone", "warm");
        QCOMPARE(button.getStyle("tone"), "warm");
        QCOMPARE(changes.count(), 1);
    }

    void usesWhatWasPreloadedAndReportsWhatCannotBe()
    {
        support::Workbench bench;
        const QUrl sheet("qrc:/platform/Styles.qml");
        const QUrl missing("qrc:/platform/Missing.qml");
        // Preloading a file that does not exist raises nothing yet; the error comes when an item
        // is to be created from it.
        bench.stage.preload({sheet, missing, QUrl("qrc:/platform/CounterSkin.qml")});

        bench.stage.addStyleSheet(sheet);
        QCOMPARE(bench.application.getStyle("tone"), "global");
        QVERIFY_THROWS_EXCEPTION(Error, bench.stage.createItem(missing, &bench.application));
    }

    void reportsSkinWithoutRequiredPart()
    {
        Bench bench;
        Counter counter;
        counter.setStyle(Counter::SKIN_CLASS, QUrl("qrc:/platform/NoticeSkin.qml"));
        QVERIFY_THROWS_EXCEPTION(Error, counter.initialize());
    }

    void keepsOrDiscardsCoveredViewsByPolicy()
    {
        Bench bench;
        // QPointers show which view survives: the first is kept while covered, the second is
        // destroyed under the default policy.
        const QPointer<Counter> first = &bench.push("first", View::DestructionPolicy::Never);
        const QPointer<Counter> second = &bench.push("second");

        bench.driver.wait(200ms);
        // After 200 of 400 ms the slide is half done, so in a window 600 wide both views are off
        // by 300.
        QCOMPARE(qRound(first->x()), -300);
        QCOMPARE(qRound(second->x()), 300);
        QVERIFY(bench.takeHeard().isEmpty());

        // In mid-slide: that slide ends first.
        bench.push("third");
        // The push ends the running slide at once, so the first view is reported before any
        // further frame.
        QCOMPARE(bench.takeHeard(), QStringList{"removed first"});
        bench.driver.settle();
        QVERIFY(first && !second);

        // The second view was destroyed, so going back builds a new one under the same name.
        bench.driver.press(Qt::Key_Escape);
        QCOMPARE(bench.navigator.activeView()->objectName(), "second");
        bench.navigator.popToFirstView(&bench.slide);
        // Only the first view is left, so this pops nothing, but it still brings the running slide
        // to its end, which is why x is 0 without settling.
        bench.navigator.popView(&bench.slide);
        QCOMPARE(bench.takeHeard(),
                 QStringList({"removed second", "removed third", "removed second"}));
        QCOMPARE(bench.navigator.activeView(), first);
        QCOMPARE(first->x(), 0);
    }

    void dropsWhatAViewPutOffOnceItHasLeftTheDisplay()
    {
        Bench bench;
        Counter& first = bench.push("first", View::DestructionPolicy::Never);
        QStringList ran;
        Timer timer;
        // The second argument to whileShown's callers ties the callback to the view; it is dropped
        // when the view leaves the display, though 100 ms have not yet passed.
        timer.start(
            100ms, [&] { ran += "timer"; }, whileShown(&first));
        callLater(whileShown(first.skin()), [&] { ran += "before"; });
        QVERIFY(isShown(first.skin()));

        bench.push("second");
        // A view counts as no longer shown from the start of the slide, not from its end.
        QVERIFY(!isShown(first.skin()));
        // Nothing is put off for a screen that is sliding away or covered.
        callLater(whileShown(&first), [&] { ran += "covered"; });
        timer.start(
            10ms, [&] { ran += "covered timer"; }, whileShown(first.skin()));
        bench.driver.settle();
        // Neither what was put off before the push nor what was added after it may run, and the
        // timer must have stopped too.
        QVERIFY(ran.isEmpty() && !timer.isRunning());

        bench.navigator.popView();
        QVERIFY(isShown(&first));
        callLaterWhileShown(first.skin(), [&] { ran += "shown again"; });
        auto* gone = new QQuickItem(first.skin());
        callLaterWhileShown(gone, [&] { ran += "gone"; });
        // The item goes before the frame that would run its callback, which therefore has to be
        // dropped with it.
        delete gone;
        bench.driver.frame();
        QCOMPARE(ran, QStringList{"shown again"});
        QObject free;
        // An object that is no visual item cannot leave the display, so it serves as its own
        // context.
        QCOMPARE(whileShown(&free), &free);
    }

    void modalPopUpBlocksTapsAndKeysWhileViewsMove()
    {
        Bench bench;
        bench.push("first");
        bench.driver.tabTo("Add");
        // The position is taken now because the driver no longer lists this button once the pop-up
        // is open.
        const QPointF addButton = support::Driver::centerOf(*bench.driver.find("Add"));

        Notice notice;
        notice.setCentered(true);
        notice.open(true);
        bench.push("second");
        bench.driver.settle();
        QCOMPARE(bench.driver.names(), QStringList({"One", "Two"}));
        QCOMPARE(notice.mapRectToScene(notice.boundingRect()), QRectF(16, 380, 568, 200));
        // Drops what the slide reported, so that the check below concerns taps and keys alone.
        bench.takeHeard();

        // Without the block, the tap and Space would press the covered button and Escape would pop
        // the view. Tab must go round within the pop-up.
        bench.driver.tapAt(addButton);
        bench.driver.press(Qt::Key_Space);
        bench.driver.press(Qt::Key_Escape);
        for (const char* stop : {"One", "Two", "One"}) {
            bench.driver.press(Qt::Key_Tab);
            QCOMPARE(bench.driver.focused(), stop);
        }
        QVERIFY(bench.takeHeard().isEmpty());

        bench.navigator.popView(&bench.slide);
        const QSignalSpy closed(&notice, &Notice::closed);
        // Closing only starts the fade; the signal follows at its end.
        notice.close();
        bench.driver.frame();
        QVERIFY2(closed.isEmpty(), "It leaves only after its fade.");
        bench.driver.settle();
        QCOMPARE(closed.count(), 1);

        bench.driver.tabTo("Add");
        bench.driver.press(Qt::Key_Return);
        // The view popped beneath the pop-up comes first, then the button of the uncovered view,
        // which takes keys again.
        QCOMPARE(bench.takeHeard(), QStringList({"removed second", "counted first"}));
    }

    void gestureOnAModalPopUpIsNoneOnTheScreenBelow()
    {
        Bench bench;
        // isFar turns true once the pointer is more than 100 to the right of its press. Turning
        // false adds 0, so each drag of 200 counts once, and a tap with two drags makes 3.
        const QQuickItem& screen = bench.place(R"(Item {
            id: screen
            property int gestures
            anchors.fill: parent
            TapHandler { onTapped: ++screen.gestures }
            PointHandler {
                readonly property bool isFar: point.position.x - point.pressPosition.x > 100
                onIsFarChanged: screen.gestures += isFar
            }
        })");
        const auto tapAndSwipe = [&] {
            // The centred pop-up spans 380 to 580 in height and 16 to 584 in width, as measured in
            // the test above, so both points lie on it and not beside it.
            bench.driver.tapAt({300, 570});
            bench.driver.drag({300, 570}, {500, 570});
            bench.driver.dragByFinger({300, 570}, {500, 570});
        };
        tapAndSwipe();
        QCOMPARE(screen.property("gestures"), 3);

        Notice notice;
        notice.setCentered(true);
        notice.open(true);
        bench.driver.settle();
        tapAndSwipe();
        QCOMPARE(screen.property("gestures"), 3);
    }
};

OSTREL_TEST(ComponentTest)
#include "ComponentTest.moc"

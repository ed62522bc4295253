/*
 * Works a composite slider through its buttons, track, thumb, keys and number field, and checks
 * the values it settles on, shows and reports. Bench places one slider from QML settings and logs
 * the value at every change event, so a test can compare what was reported with what was done. The
 * outer slider and the inner one with the thumb both hold a value, and the two may differ during a
 * drag. Reports wait for a short pause, so a test has to let time pass before it reads the log.
 */
#include "kit/enum/Enums.h"
#include "kit/event/GlobalBaseEvent.h"
#include "kit/formatter/FormatterUtil.h"
#include "kit/ui/controls/HSlider.h"
#include "kit/ui/mobile/SuperHSlider.h"
#include "tests/kit/ui/SliderBench.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QSignalSpy>

using namespace kit;
using namespace std::chrono_literals;

namespace {

using Values = QList<double>;

constexpr auto PLUS = "Increase Value";
constexpr auto FIELD = "Value as a number";
constexpr auto DOLLARS = "type=CurrencyFormatter;precision=0;currencySymbol=$";
// Takes fractions and shows whole percents with the sign behind: 0.07 reads `7%`.
constexpr auto PERCENT = "type=PercentageFormatter;precision=0;currencySymbol=%;alignSymbol=right";
// Shows the label of the list item at the value's position, so 3 reads `Balanced` in the four-item
// list.
constexpr auto LABELS = "type=DataProviderFormatter";

struct Bench : SliderBench {
    explicit Bench(const QByteArray& settings = {}, const QByteArray& type = "SuperHSlider")
        : slider(place<CompositeSlider>("import Ostrel.Kit; " + type + " { y: 100; width: 600; "
                                        + settings + "}"))
    {
        // The listener is added before the first settle, so a report caused by the starting
        // settings would show up in the log. It keeps `this`, so a bench must stay where it was
        // made.
        platform::addEventListener(&slider, GlobalBaseEvent::VALUE_CHANGED, &slider,
                                   [this] { reports.append(slider.value()); });
        driver.settle();
    }

    AdvancedHSlider& inner() { return *qobject_cast<AdvancedHSlider*>(slider.skinPart("slider")); }
    QQuickItem& part(const QString& name)
    {
        return *qobject_cast<QQuickItem*>(slider.skinPart(name));
    }
    QPointF at(double value) { return pointOf(inner(), value); }
    // Needs a skin with a value display that the slider recognises; valueDisplayObject() is null
    // for the skin with two of them.
    QString shown() const { return slider.valueDisplayObject()->property("text").toString(); }

    void format(const QString& chain)
    {
        slider.setFormatter(FormatterUtil::parseFormatPropertyChain(chain));
        driver.frame();
    }

    void offerFourItems()
    {
        // Positions run from 0 to 3 here: 0 is `Cash`, 2 `Moderate` and 3 `Balanced`.
        slider.setDataProvider(InvestmentOption::getProvider().first(4));
        driver.settle();
    }

    CompositeSlider& slider;
    Values reports;
};

} // namespace

class CompositeSliderTest : public QObject {
    Q_OBJECT

private slots:
    void settlesItsGridAndReportsNothingThatCodeWrites_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Values>("expected"); // minimum, maximum, step, snap interval, value
        const auto row = [](const char* settings, const Values& expected) {
            QTest::newRow(settings) << QByteArray(settings) << expected;
        };
        // 9.5 lies halfway between the grid value 9 and the maximum 10, and goes to 10. The step
        // of 1 is raised to the snap interval of 3.
        row("maximum: 10; snapInterval: 3; value: 9.5", {0, 10, 3, 3, 10});
        row("snapInterval: 0.5; value: 42.3", {0, 100, 1, 0.5, 42.5});
        // The step becomes a multiple of the snap interval: 12 / 5 is 2.4, so two intervals make
        // 10.
        row("snapInterval: 5; stepSize: 12; value: -4", {0, 100, 10, 5, 0});
        // Without a snap interval the step takes its place: 20 / 12 is about 1.7, so the value
        // goes to 2 x 12 = 24. NaN in the next row counts as not set.
        row("stepSize: 12; value: 20", {0, 100, 12, 12, 24});
        row("snapInterval: NaN; stepSize: 4", {0, 100, 4, 4, 0});
        // A minimum above the default maximum of 100 comes down to it, but in the next row the
        // given maximum of 30 is raised to the minimum of 40.
        row("minimum: 150", {100, 100, 1, 1, 100});
        row("minimum: 40; maximum: 30", {40, 40, 1, 1, 40});
    }

    void settlesItsGridAndReportsNothingThatCodeWrites()
    {
        QFETCH(QByteArray, settings);
        QFETCH(Values, expected);
        // Generic because the outer and the inner slider are of different classes; both must end
        // up with the same five numbers.
        const auto stateOf = [](const auto& each) {
            return Values{each.minimum(), each.maximum(), each.stepSize(), each.snapInterval(),
                          each.value()};
        };
        for (const auto* type : {"HSlider", "SuperHSlider"}) {
            Bench bench(settings, type);
            QCOMPARE(stateOf(bench.slider), expected);
            QCOMPARE(stateOf(bench.inner()), expected);
            QCOMPARE(bench.shown(), QString::number(expected.last()));
            QCOMPARE(bench.reports, Values());
        }
    }

    void buttonsStepByTheSnapIntervalAndReportAfterTheRelease()
    {
        // The step of 5 is there to be ignored: the buttons go by the snap interval, so the first
        // press gives 11 and not 15.
        Bench bench("snapInterval: 1; stepSize: 5; value: 10; maximum: 19");
        bench.press(PLUS);
        bench.release();
        // Pins the delay from both sides: nothing after 249 ms, the report at 250 ms.
        bench.driver.wait(249ms);
        QCOMPARE(bench.reports, Values());
        bench.driver.wait(1ms);
        QCOMPARE(bench.reports, Values{11});

        bench.press(PLUS);
        // A long hold takes 11 to 17 in six steps, with one report at the end.
        bench.driver.wait(1100ms);
        bench.release();
        bench.driver.settle();

        bench.press(PLUS);
        bench.driver.wait(450ms);
        // Slides off the button while it is held. The 19 must be reported all the same.
        bench.moveTo({1, 1});
        bench.driver.settle();
        bench.release();

        // The value is at the maximum already, yet the tap reports 19 once more.
        bench.driver.tap(PLUS);
        bench.driver.tap("Decrease Value");
        QCOMPARE(bench.reports, (Values{11, 17, 19, 19, 18}));
    }

    void aHeldEnterKeyRepeatsUntilItIsReleasedOrTheFocusLeaves()
    {
        Bench bench;
        QWindow* window = &bench.stage.window();
        bench.driver.tabTo(PLUS);

        QTest::keyPress(window, Qt::Key_Return);
        bench.driver.wait(150ms);
        // The last argument marks this as the keyboard's own repeat. The hold of 450 ms in all
        // ends at 3 and is reported once.
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
        bench.driver.wait(300ms);
        QTest::keyRelease(window, Qt::Key_Return);
        bench.driver.settle();
        QCOMPARE(bench.reports, Values{3});

        QTest::keyPress(window, Qt::Key_Return);
        bench.driver.wait(250ms);
        // The key is never released here; the loss of focus has to end the hold, or the value
        // would run on past 4.
        bench.inner().forceActiveFocus();
        bench.driver.settle();
        QCOMPARE(bench.reports, (Values{3, 4}));
    }

    void reportsADragByWholeSteps_data()
    {
        QTest::addColumn<QByteArray>("live");
        QTest::addColumn<Values>("expected");
        QTest::newRow("at the release") << QByteArray("false") << Values{80};
        QTest::newRow("at each pause") << QByteArray("true") << Values{30, 60, 80};
    }

    // Dragging goes by the step of 5 although the snap interval is 1: 31 becomes 30, 59 becomes 60
    // and 81 becomes 80.
    void reportsADragByWholeSteps()
    {
        QFETCH(QByteArray, live);
        QFETCH(Values, expected);
        Bench bench("snapInterval: 1; stepSize: 5; liveDragging: " + live, "HSlider");

        bench.press(bench.at(0));
        for (const double pause : {31, 59}) {
            // A point on the way, with no pause after it, so it must not be reported even with
            // live dragging.
            bench.moveTo(bench.at(pause - 10));
            bench.moveTo(bench.at(pause));
            bench.driver.settle();
        }
        // The display follows the thumb in both modes, whether or not the value is reported yet.
        QCOMPARE(bench.shown(), "60");
        bench.moveTo(bench.at(81));
        bench.release();
        bench.driver.settle();

        QCOMPARE(bench.reports, expected);
        // The coarser grid is for the drag alone; the snap interval has to be 1 again afterwards.
        QCOMPARE(bench.inner().snapInterval(), 1);
    }

    void reportsTheTrackAndTheKeysOnceForEachPause()
    {
        Bench bench;
        bench.driver.tapAt(bench.at(70));
        bench.driver.settle();

        // Two Left keys in quick succession take 70 to 68 and make one report.
        bench.driver.strike(Qt::Key_Left);
        bench.driver.press(Qt::Key_Left);
        bench.driver.press(Qt::Key_End);
        bench.driver.drag(bench.at(40), bench.at(20));
        bench.driver.dragByFinger(bench.at(20), bench.at(55));
        QCOMPARE(bench.reports, (Values{70, 68, 100, 20, 55}));
    }

    void losesNoReportToAHeldThumbOrASlideOff()
    {
        Bench bench;
        bench.driver.tapAt(bench.at(70));
        // Grabs the thumb straight after the tap, before any settle. The 70 must still arrive, and
        // only once.
        bench.press(bench.at(70));
        bench.driver.settle();
        bench.release();
        bench.driver.settle();
        QCOMPARE(bench.reports, Values{70});

        bench.offerFourItems();
        bench.press(PLUS);
        bench.driver.wait(650ms);
        // Leaves the button while the mouse is down. No settle follows the release, so the report
        // of 1 can't depend on one.
        bench.moveTo({1, 1});
        bench.driver.settle();
        bench.release();
        QCOMPARE(bench.reports, (Values{70, 1}));
    }

    void glidesBetweenItemsAndSettlesOnTheNearest()
    {
        Bench bench("value: 50");
        bench.offerFourItems();
        // With a list the last position is the maximum, so the 9 is refused and 3 stays.
        bench.slider.setMaximum(9);
        QCOMPARE(bench.slider.maximum(), 3);
        QCOMPARE(bench.shown(), "Cash");

        bench.press(bench.at(0));
        bench.moveTo(bench.at(1));
        // While held, the display names the nearest item: 0.2 is still `Cash` and 2.4 is
        // `Moderate`.
        bench.moveTo(bench.at(0.2));
        QCOMPARE(bench.shown(), "Cash");
        bench.moveTo(bench.at(2.4));
        QCOMPARE(bench.shown(), "Moderate");
        // The outer value waits for the release, while the inner one glides along at 2.4.
        // Afterwards both are 2.
        QCOMPARE(bench.slider.value(), 0);
        QCOMPARE(bench.inner().value(), 2.4);
        bench.driver.screenshot("slider-held");

        bench.release();
        bench.driver.settle();
        QCOMPARE(bench.reports, Values{2});
        QCOMPARE(bench.inner().value(), 2);
    }

    void theLabelledSliderKeepsItsValueAndFormatterForAList()
    {
        Bench bench("value: 5", "HSlider");
        bench.format(LABELS);
        // There is no list yet, so the label formatter has nothing to name and shows 0.
        QCOMPARE(bench.shown(), "0");
        bench.format("type=NullFormatter");

        bench.offerFourItems();
        // The 5 is shown as 3, the last position, and as a number: the list alone doesn't bring in
        // the label formatter.
        QCOMPARE(bench.shown(), "3");
        bench.slider.setMaximum(9);
        // Unlike SuperHSlider, this one accepts a maximum beyond the list, but its inner slider
        // still ends at 3.
        QCOMPARE(bench.slider.maximum(), 9);

        bench.format(LABELS);
        QCOMPARE(bench.shown(), "Balanced");
        QCOMPARE(bench.inner().maximum(), 3);
    }

    void onlyTheLabelledSliderCommitsNoValueTwice()
    {
        for (const auto& [type, commits] : {std::pair{"HSlider", 1}, {"SuperHSlider", 0}}) {
            Bench bench("value: NaN", type);
            // Made after the bench has settled, so commits from the start aren't counted.
            const QSignalSpy spy(&bench.slider, &CompositeSlider::valueCommitted);
            // NaN is unequal even to itself, so a plain comparison would take this for a new
            // value.
            bench.slider.writeValue(qQNaN());
            bench.driver.frame();
            QCOMPARE(spy.count(), commits);
        }
    }

    void readsTypedNumbers_data()
    {
        QTest::addColumn<QString>("format");
        // What the field offers for editing is the bare number: the starting value 2 reads `2` in
        // dollars and `200` in percent.
        QTest::addColumn<QString>("editable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dollars") << DOLLARS << "2"
                                 << "$1,500,000" << 1.5e6 << "$1,500,000";
        QTest::newRow("percent") << PERCENT << "200"
                                 << "7" << 0.07 << "7%";
    }

    void readsTypedNumbers()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, typed);
        Bench bench("maximum: 2000000; snapInterval: 0.01; value: 2");
        bench.format(format);

        bench.driver.tabTo(FIELD);
        QTEST(bench.part("txtiValueDisplay").property("selectedText").toString(), "editable");
        bench.driver.type(typed);
        bench.driver.press(Qt::Key_Return);
        // Tab leaves the field after Return has entered the number, and must not report it a
        // second time.
        bench.driver.press(Qt::Key_Tab);

        QCOMPARE(bench.reports, Values{value});
        QTEST(bench.shown(), "shown");
    }

    void aFieldThatIsOnlyVisitedKeepsTheValue()
    {
        // 0.075 is 7.5%, which the format without decimals can't show. If a visit wrote the shown
        // text back, the value would change.
        Bench bench("maximum: 1; snapInterval: 0.005; value: 0.075");
        const auto visit = [&] {
            bench.driver.tabTo(FIELD);
            bench.driver.press(Qt::Key_Return);
            bench.driver.press(Qt::Key_Tab);
        };
        bench.format(PERCENT);
        visit();
        QCOMPARE(bench.slider.value(), 0.075);

        // These labels begin with digits, so a careless reading would turn `5 years` into the
        // number 5.
        bench.slider.setDataProvider(
            {QVariantMap{{"label", "5 years"}}, QVariantMap{{"label", "10 years"}}});
        bench.driver.settle();
        visit();
        QCOMPARE(bench.shown(), "5 years");
        QCOMPARE(bench.reports, Values());
    }

    void anEmptiedFieldClearsTheValueOnlyOnEnter()
    {
        Bench bench("value: 8; required: true");
        bench.driver.tabTo(FIELD);
        // One Delete empties the field because its text is selected when the focus arrives.
        bench.driver.press(Qt::Key_Delete);
        bench.driver.press(Qt::Key_Tab);
        bench.slider.doValidation();
        QCOMPARE(bench.shown(), "8");
        QVERIFY(bench.slider.isValid());

        bench.driver.tabTo(FIELD);
        bench.driver.press(Qt::Key_Delete);
        bench.driver.press(Qt::Key_Return);
        bench.slider.doValidation();
        QVERIFY(qIsNaN(bench.slider.value()));
        QVERIFY(!bench.slider.isValid());

        bench.driver.tap(PLUS);
        // From no value at all, the first step leads to the minimum, 0, and not to 1.
        QCOMPARE(bench.slider.value(), 0);
    }

    void keepsTheBaseValueMarkedOnTheStepGrid()
    {
        Bench bench("snapInterval: 1; stepSize: 5; baseValue: 33; value: 80; "
                    "ownStyles: ({includeBaseValueDisplay: true})");
        bench.format(DOLLARS);
        bench.slider.setWidth(400);
        bench.driver.frame();

        const platform::ButtonBase& marker = *bench.inner().baseValueDisplay();
        // The base value of 33 moves to the nearest step, 35, so the marker's middle belongs at
        // 35% of the width.
        QCOMPARE(marker.label(), "$35");
        QVERIFY(qAbs(marker.x() + marker.width() / 2 - 0.35 * bench.inner().width()) <= 0.5);

        // A wider label keeps the marker centred from the first frame.
        bench.slider.setBaseValue(99);
        bench.driver.frame();
        QCOMPARE(marker.label(), "$100");
        QVERIFY(qAbs(marker.x() + marker.width() / 2 - bench.inner().width()) <= 0.5);
    }

    void handsChangedStylesToItsParts()
    {
        // The style is there from the start and has to reach the inner slider's track without a
        // later change.
        Bench bench("ownStyles: ({includeTrack: false})", "HSlider");
        QVERIFY(!bench.inner().track()->isVisible());

        bench.slider.addOwnStyles({{"buttonSize", 17.5},
                                   {"sliderWidth", 200},
                                   {"valueLabelMinWidth", 90},
                                   {"includeTrackHighlight", false}});
        bench.driver.frame();
        // A size of 17.5 comes out as 20, and the 40 asked for further down leaves the button at
        // 20 as well.
        QCOMPARE(bench.part("btnMinus").size(), QSizeF(20, 20));
        QCOMPARE(bench.inner().width(), 200);
        QCOMPARE(bench.part("lblValue").width(), 90);
        QVERIFY(!bench.inner().trackHighLight()->isVisible());

        bench.slider.addOwnStyles(
            {{"includeIncrementButton", false}, {"buttonSize", 40}, {"includeValueLabel", false}});
        bench.driver.frame();
        QVERIFY(!bench.driver.sees(PLUS));
        QCOMPARE(bench.part("btnMinus").width(), 20);
        QVERIFY(!bench.part("lblValue").isVisible());
    }

    void hasNoValueDisplayInASkinWithTwo()
    {
        Bench bench("value: 5");
        bench.slider.setStyle("skinClass", QUrl("qrc:/kit/TwoDisplaysSliderSkin.qml"));
        bench.driver.frame();
        bench.driver.tap(PLUS);

        QCOMPARE(bench.reports, Values{6});
        QVERIFY(!bench.slider.valueDisplayObject());
        // With two displays the slider picks neither: it still steps to 6 and reports it, but the
        // text stays at 5.
        QCOMPARE(bench.part("lblValueDisplay").property("text"), "5");
    }

    void appliesALocalisationChainUpToAPairWithoutAKey()
    {
        Bench bench("bundleName: 'form'");
        platform::runtime().resources().addResourceBundle({"en_US", "form", {{"age", "Age"}}});

        // The pairs are applied from left to right: the title is set, `oops` raises the error, and
        // the accessible name is never reached.
        const QString error = support::errorOf(
            [&] { bench.slider.setBundlePropertiesChain("title=age;oops;accessibleName=age"); });

        QVERIFY(error.contains("oops"));
        QCOMPARE(bench.slider.property("title"), "Age");
        QCOMPARE(bench.slider.accessibleName, "");
    }

    void tellsAScreenReaderWhichPartHasTheFocus()
    {
        Bench bench("value: 5");
        bench.devices.screenReader->active = true;
        // Moves the focus directly from part to part. Each stop is spoken as the part's role
        // followed by the current value.
        for (const auto* name : {"Decrease Value", "Value", PLUS, FIELD})
            bench.driver.find(name)->forceActiveFocus();

        QCOMPARE(bench.devices.screenReader->spoken,
                 (QStringList{"Slider minus button, 5", "Slider, 5", "Slider plus button, 5",
                              "SuperHSlider TextInput, 5"}));
    }
};

OSTREL_TEST(CompositeSliderTest)
#include "CompositeSliderTest.moc"

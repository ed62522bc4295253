/*
 * Runs a retirement calculator screen against a small model and checks that what the user does
 * reaches the model as update events, and that changes of the model reach the controls without
 * any. Calculator loads the records, fits the view under an action bar and listens on the
 * application, where it logs each update and writes it to the model. Its bind() ties view, model
 * and records together, so a test sets indexes and exclusions first and expects model values only
 * afterwards. The tests of button names and locale texts do without bind().
 */
#include "kit/enum/Enums.h"
#include "kit/event/PerformanceTestEvent.h"
#include "kit/event/UpdateEvent.h"
#include "kit/ui/ValueChangingDynamicView.h"
#include "kit/ui/controls/HSlider.h"
#include "kit/ui/controls/RadioButtonGroup.h"
#include "kit/util/ObjectUtils.h"
#include "kit/vo/cp/ControlVOs.h"
#include "platform/text/Json.h"
#include "tests/kit/ui/SliderBench.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QFile>

using namespace kit;
using namespace platform;
using namespace std::chrono_literals;

// One person of the model. A write through setProperty emits changed() when the value differs, but
// a plain assignment to the member tells no one, so tests that want the screen to follow have to
// use the property.
class Earner : public QObject {
    Q_OBJECT
    Q_PROPERTY(double salary MEMBER salary NOTIFY changed)

public:
    double salary = 52000;

signals:
    void changed();
};

// Holds the numbers behind the screen. The same rule applies as for Earner: only writes through
// the property system emit the notify signals.
class RetirementModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int age MEMBER age NOTIFY ageChanged)
    Q_PROPERTY(double rate MEMBER rate NOTIFY rateChanged)
    Q_PROPERTY(double savings MEMBER savings NOTIFY savingsChanged)
    Q_PROPERTY(int gender MEMBER gender NOTIFY genderChanged)
    Q_PROPERTY(QList<Earner*> people READ people CONSTANT)

public:
    // Position 0 is the user and 1 the partner, which is why the partner's salary has the path
    // `people.1.salary`. The pointers lead to members, so they last as long as the model and must
    // not be deleted.
    QList<Earner*> people() { return {&you, &partner}; }

    int age = 65;
    double rate = 0.1;
    double savings = 12000;
    // 1 checks the button Female and 0 the button Male.
    int gender = 1;
    Earner you;
    Earner partner;

signals:
    void ageChanged();
    void rateChanged();
    void savingsChanged();
    void genderChanged();
};

// One record for each control or list of controls. All of them have this object as their parent,
// so they are freed along with it.
class RetirementRecords : public CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(kit::SliderVO* age MEMBER age CONSTANT)
    Q_PROPERTY(kit::SliderVO* rate MEMBER rate CONSTANT)
    Q_PROPERTY(kit::NumericPadCallOutVO* savings MEMBER savings CONSTANT)
    Q_PROPERTY(platform::ListModelBase* salary MEMBER salary CONSTANT)
    Q_PROPERTY(kit::RadioButtonGroupVO* gender MEMBER gender CONSTANT)

public:
    QStringList userProperties() const override
    {
        // The compiler doesn't tie these strings to the properties above, so a renamed property
        // needs its string renamed too.
        return {"age", "rate", "savings", "salary", "gender"};
    }

    SliderVO* age = new SliderVO(this);
    SliderVO* rate = new SliderVO(this);
    NumericPadCallOutVO* savings = new NumericPadCallOutVO(this);
    // Holds two entries, as many as people() returns. The entries are children of the records
    // object, not of the list.
    ListModelBase* salary =
        new ListModel<TextInputVO*>({new TextInputVO(this), new TextInputVO(this)}, this);
    RadioButtonGroupVO* gender = new RadioButtonGroupVO(this);
};

// The view under test. It declares the parts it expects from its skin, takes their texts from a
// bundle, and notes which parts ask for validation instead of validating them.
class RetirementView : public ValueChangingDynamicView {
    Q_OBJECT

public:
    RetirementView()
    {
        setStyle(SKIN_CLASS, QUrl("qrc:/kit/CalculatorSkin.qml"));
        // The names are also the keys for the texts, and the `rbGender` ones are the ids that the
        // radio group puts together from its items. Entries of a std::map stay in place while
        // later names are added, so a reference to one remains good.
        for (const auto* name : {"heading", "age", "rate", "savings", "salaryYou", "salaryPartner",
                                 "gender", "rbGenderMale", "rbGenderFemale", "rbGenderAbsent"})
            declarePart(name, m_parts[name]);
    }

    void doValidation(const QString& partId) override { validated.append(partId); }

    QStringList validated;

protected:
    void setControlStaticContent(const QString& name, QQuickItem* control) override
    {
        // Uses the part's own name as the key in the view's bundle, so `heading` gets the text
        // stored under `heading`.
        control->setProperty("text", runtime().resources().getString(viewBundleName, name));
    }

private:
    // QPointer turns null when a part is destroyed, so no dangling pointer is left here.
    std::map<QString, QPointer<QObject>> m_parts;
};

namespace {

/// The screen, with what a mediator would do: write each update to the model.
struct Calculator : SliderBench {
    Calculator()
    {
        QFile file(":/kit/calculator.json");
        file.open(QIODevice::ReadOnly);
        records.fromJSON(file.readAll());

        constexpr double ACTION_BAR = 56;
        view.setY(ACTION_BAR);
        // Takes 56 off the top only: the margins run left, top, right, bottom. The signal covers
        // later changes of size, so fill() also has to be called once by hand below.
        const auto fill = [this] { view.setSize(stage.size().shrunkBy({0, ACTION_BAR, 0, 0})); };
        QObject::connect(&stage, &Stage::resized, &view, fill);
        view.setParentItem(&application.navigator());
        fill();
        driver.frame();

        addEventListener(&application, UpdateEvent::UPDATE, &view, [this](UpdateEvent& event) {
            // Logged as `name=value` before the write, so the log keeps the order in which the
            // updates came in.
            updates.append(event.variableName + '=' + event.value.toString());
            ObjectUtils::updateProperty(&model, event.variableName, event.value);
        });
    }

    // May be called again after a change of index, as one test does to go from a screen without
    // the model's age to one with it.
    void bind()
    {
        view.setupViewSkinPartsBinding(&model, &records);
        driver.settle();
    }

    QVariant valueOf(const QString& part) const { return view.skinPart(part)->property("value"); }

    // Goes through the composite slider to the inner one that carries the thumb, since only that
    // one can turn a value into a point.
    QPointF at(const QString& part, double value) const
    {
        const auto* slider = qobject_cast<CompositeSlider*>(view.skinPart(part));
        return pointOf(*qobject_cast<AdvancedHSlider*>(slider->skinPart("slider")), value);
    }

    RadioButtonGroup& gender() { return *qobject_cast<RadioButtonGroup*>(view.skinPart("gender")); }

    // Finds each key by its one-character name, so `950` becomes taps on 9, 5 and 0. Together with
    // Done they make a single update, `savings=950`.
    void enterOnKeypad(const QString& field, const QString& digits)
    {
        driver.tap(field);
        for (const QChar digit : digits)
            driver.tap(digit);
        driver.screenshot("calculator-keypad");
        driver.tap("Done");
    }

    RetirementModel model;
    RetirementRecords records;
    RetirementView view;
    QStringList updates;
};

// `value` is the text that a radio button gives as its description; it stays an invalid variant
// when left out.
QVariantMap item(const QString& label, const QVariant& data, const QVariant& value = {})
{
    return {{"label", label}, {"data", data}, {"value", value}};
}

} // namespace

class CalculatorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlChangesTheModelOnceForEachPause()
    {
        Calculator screen;
        screen.bind();
        screen.driver.screenshot("calculator");

        screen.press(screen.at("age", 65));
        // The pause at 60 gives an update of its own although the thumb is still held; the release
        // at 55 gives the second.
        screen.moveTo(screen.at("age", 60));
        screen.driver.settle();
        screen.moveTo(screen.at("age", 55));
        screen.release();
        screen.driver.settle();

        // A hold of half a second takes the rate from 0.1 to 0.13 and still counts as one change.
        screen.press("Increase Rate");
        screen.driver.wait(500ms);
        screen.release();
        screen.driver.settle();
        // The field takes percents, so 7 arrives in the model as 0.07.
        screen.enterOnKeypad("Rate as a number", "7");
        screen.enterOnKeypad("Savings", "950");

        screen.driver.tap("Partner's salary");
        // Selects the old 52000, so that the typed digits replace it and aren't added to it.
        screen.driver.strike(Qt::Key_A, Qt::ControlModifier);
        screen.driver.type("61000");
        // Leaving the field comes before the change of gender, and the updates are expected in
        // that order. The Left key then moves the choice from Female to Male.
        screen.driver.tabTo("Female");
        screen.driver.press(Qt::Key_Left);
        screen.driver.screenshot("calculator-changed");

        QCOMPARE(screen.updates,
                 (QStringList{"age=60", "age=55", "rate=0.13", "rate=0.07", "savings=950",
                              "people.1.salary=61000", "gender=0"}));
        QCOMPARE(screen.model.age, 55);
        QCOMPARE(screen.model.partner.salary, 61000);
        QCOMPARE(screen.model.you.salary, 52000);
    }

    void controlsFollowTheModelAndTheRecordsWithoutReporting()
    {
        Calculator screen;
        // Three ways to leave a control unbound, all set before bind(): the excluded rate stays at
        // 0, the savings with an unknown variable name stay NaN, and at index 1 the age stays at
        // 0.
        screen.view.excludeFromAutoBinding({"rate"});
        screen.records.savings->setProperty("variableName", "nowhere");
        screen.view.setIndex(1);
        screen.bind();
        QCOMPARE(screen.valueOf("age"), 0);

        screen.view.setIndex(-1);
        screen.bind();
        QCOMPARE(screen.valueOf("age"), 65);
        QVERIFY(screen.driver.state("Female").checked);
        QCOMPARE(screen.valueOf("rate"), 0);
        QVERIFY(qIsNaN(screen.valueOf("savings").toDouble()));

        // The lower maximum pulls the shown age from 65 to 62, yet no update may go out for it.
        screen.records.age->setProperty("maximum", 62);
        // Goes through the property so that changed() is emitted and the screen follows.
        screen.model.you.setProperty("salary", 100);
        screen.driver.settle();
        QCOMPARE(screen.valueOf("age"), 62);
        QCOMPARE(screen.valueOf("salaryYou").toInt(), 100);
        QCOMPARE(screen.valueOf("salaryPartner").toInt(), 52000);
        QCOMPARE(screen.updates, QStringList());
    }

    void aTapOnAControlClosesTheInformationBubbleAndStillCounts()
    {
        constexpr auto EXPLANATION = "All that you have put by so far.";
        Calculator screen;
        screen.bind();
        const auto touch = [&](const QString& name) {
            // Taps as a finger does, not as a mouse, at the middle of the named item.
            screen.driver.tapByFinger(screen.driver.centerOf(*screen.driver.find(name)));
        };

        touch("About Savings");
        QVERIFY(screen.driver.sees(EXPLANATION));
        screen.driver.screenshot("calculator-bubble");

        // One and the same tap has to close the bubble and choose Male.
        touch("Male");
        QVERIFY(!screen.driver.sees(EXPLANATION));
        QCOMPARE(screen.updates, QStringList{"gender=0"});
    }

    void gesturesAreOffWhileAThumbIsHeld()
    {
        constexpr auto FLAG = "applicationIsGestureEnabled";
        Calculator screen;
        screen.bind();
        screen.driver.tapAt(screen.at("age", 65));
        // property() gives an invalid variant for a name that was never set, so this shows that a
        // tap doesn't create the flag for an application without it.
        QVERIFY(!screen.application.property(FLAG).isValid());

        screen.application.setProperty(FLAG, true);
        // These are the model's starting values, so each press lands on a thumb. The flag must be
        // off during the hold and on again after the release.
        for (const QPointF& thumb : {screen.at("age", 65), screen.at("rate", 0.1)}) {
            screen.press(thumb);
            QCOMPARE(screen.application.property(FLAG), false);
            screen.release();
            QCOMPARE(screen.application.property(FLAG), true);
        }
    }

    void radioGroupReturnsToAValueThatTheUserLeft()
    {
        Calculator screen;
        screen.bind();
        // Makes the current choice, Female, the one to return to.
        screen.gender().resetBase();
        screen.driver.tap("Male");
        // The second tap changes nothing and must add no update.
        screen.driver.tap("Male");

        screen.gender().resetToBase();
        QVERIFY(screen.driver.state("Female").checked);
        QVERIFY(!screen.driver.state("Male").checked);
        // Still just the one update from the tap: going back to the base is not reported.
        QCOMPARE(screen.updates, QStringList{"gender=0"});

        screen.gender().required = true;
        screen.gender().setValue(7);
        screen.gender().doValidation();
        QVERIFY(!screen.gender().isValid());
        // The group passes its own part id on to the view's doValidation(), which logs it.
        QCOMPARE(screen.view.validated.last(), "gender");
    }

    void radioGroupShowsWhatAModelThatRefusesTheChoiceAnnouncesAgain()
    {
        Calculator screen;
        screen.bind();
        screen.model.setProperty("gender", Gender::Male);
        // Ahead of the screen's own listener, which would write the choice to the model.
        addEventListener(
            &screen.application, UpdateEvent::UPDATE, &screen.view,
            [&](UpdateEvent& event) {
                // Keeps the event from the screen's listener, so it is neither logged nor written,
                // and the model stays at Male.
                event.stopImmediatePropagation();
                // The value hasn't changed, so no setter would emit this. Sent by hand, it makes
                // the group read the model again and drop the user's choice.
                emit screen.model.genderChanged();
            },
            1);

        screen.driver.tap("Female");
        QVERIFY(screen.driver.state("Male").checked);
        QVERIFY(!screen.driver.state("Female").checked);
        QCOMPARE(screen.updates, QStringList());
    }

    void radioGroupFillsItsButtonsUpToOneThatIsMissing()
    {
        Calculator screen;
        // Index 2 stands for no person, so the ids carry only the variable and the label, as in
        // `rbGenderMale`.
        screen.gender().setVariableName("people.1.gender");
        screen.gender().setIndex(2);
        // A label that is already set on the button outlasts the one from the list, so it still
        // reads `Man` after the fill.
        screen.view.skinPart("rbGenderMale")->setProperty("label", "Man");
        screen.gender().setDataProvider(
            {item("Absent", 5), item("Male", "m", "He"), item("Not said", 6), item("Female", "f")});

        // Has to come before the frame that fills the buttons. The test also fails if the message
        // never arrives. `Absent` is passed over because its id is a declared part; `Not said` has
        // none and ends the fill, so Female is never reached.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                R"(Issue in \[class RetirementView\]. An expected RadioButton ID\( rbGenderNot said \))"));
        screen.driver.frame();
        QCOMPARE(screen.driver.description("Man"), "He");
        QCOMPARE(screen.valueOf("rbGenderMale"), "m");
        QVERIFY(!screen.driver.sees("Female"));

        screen.gender().setDataProvider(screen.gender().dataProvider());
        screen.driver.frame();
        QVERIFY(screen.driver.sees("Man"));

        screen.gender().isRadioButtonLabeled = false;
        screen.gender().setDataProvider({item("Male", "m")});
        screen.driver.frame();
        // Without labels even the button's own `Man` is cleared.
        QCOMPARE(screen.view.skinPart("rbGenderMale")->property("label"), "");
    }

    // An id is `rb`, the variable's last name with a capital, You or Partner for index 0 or 1, and
    // the item's label. The index given to the group picks the person, not the one in the path:
    // `people.1.income` at -1 has none. If the path ends in an index, the name before it is used;
    // for `rates.15` only the point and the digit after it drop out, which leaves `Rates5`.
    void radioGroupNamesItsButtonsAfterTheVariableAndThePerson_data()
    {
        QTest::addColumn<QString>("variableName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("buttonId");
        QTest::newRow("user") << "people.0.income" << 0 << "rbIncomeYouHigh pay";
        QTest::newRow("partner") << "people.1.income" << 1 << "rbIncomePartnerHigh pay";
        QTest::newRow("nobody") << "people.1.income" << -1 << "rbIncomeHigh pay";
        QTest::newRow("no such person") << "income" << 2 << "rbIncomeHigh pay";
        QTest::newRow("index last") << "people.1" << 1 << "rbPeoplePartnerHigh pay";
        QTest::newRow("segment after a point") << "rates.15" << -1 << "rbRates5High pay";
    }

    void radioGroupNamesItsButtonsAfterTheVariableAndThePerson()
    {
        QFETCH(QString, variableName);
        QFETCH(int, index);
        QFETCH(QString, buttonId);
        Calculator screen;
        RadioButtonGroup& group = screen.gender();
        // The list goes in while the group has no parent. The parent is back before
        // setRadioButtons() is called by hand, so that its error can be caught here.
        group.parentComponent = nullptr;
        group.setDataProvider({item("High pay", 1)});
        group.parentComponent = &screen.view;
        group.setVariableName(variableName);
        group.setIndex(index);

        const QString error = support::errorOf([&] { group.setRadioButtons(); });
        // The view has no button for `High pay`, so the error names the id that was looked for.
        // The blanks in the pattern make it match the whole id.
        QVERIFY2(error.contains("ID( " + buttonId + " )"), qPrintable(error));
    }

    void takesItsTextsFromItsSectionOfALocaleDefinition()
    {
        const QJsonValue definition = parseJson(R"({"lang": "en_US", "sections": {"retirement":
            [["heading", "Your retirement"], ["gender", "No item"], ["other", "No part"]]}})");
        Calculator screen;
        int announced = 0;
        addEventListener(&screen.view, RetirementView::UPDATED_DISPLAY_STATICCONTENT, &screen.view,
                         [&] { ++announced; });

        screen.view.setLocaleDefinitionObject(definition);
        screen.driver.frame();
        // Without a bundle name the view can't tell which section is its own, so the definition
        // stays unprocessed.
        QVERIFY(!screen.view.isLocaleDefinitionObjectProcessed());

        screen.view.viewBundleName = "retirement";
        screen.view.setLocaleDefinitionObject(definition);
        screen.driver.frame();
        QVERIFY(screen.driver.sees("Your retirement"));
        QVERIFY(screen.view.isLocaleDefinitionObjectProcessed());
        QVERIFY(screen.view.localeDefinitionObject().isNull());
        // Once processed, the definition is let go, and only the second attempt was announced.
        QCOMPARE(announced, 1);
    }

    void tracesItsLifeOnlyWhenTheApplicationAsks()
    {
        SliderBench bench;
        // Makes a fresh view for each run, so that a run covers a whole life from before the
        // initialisation on.
        const auto tracesOfAView = [&] {
            RetirementView view;
            QStringList traces;
            for (const auto* type : {"traceViewPreInitialise", "traceViewPartAdded",
                                     "traceViewCommitProperties", "viewUpdateCompleteAndReady"}) {
                // Listens before the view gets a parent, so that the first trace isn't missed.
                addEventListener(&bench.application, type, &view, [&](PerformanceTestEvent& event) {
                    traces.append(event.performanceTestVO->performanceTestingOf);
                });
            }
            view.setParentItem(&bench.application);
            // Falls between the parent and the initialisation, so the early traces show a duration
            // of 7.
            bench.devices.clock->advance(7ms);
            view.initialize();
            // Named only after the initialisation: earlier traces carry the class name and later
            // ones `plan`. The timer is reset as well, so the later durations are 0.
            view.setObjectName("plan");
            view.resetViewPerformanceTestTimer();
            view.validateNow();
            return traces;
        };
        QCOMPARE(tracesOfAView(), QStringList());

        bench.application.setProperty("doPerformanceTest", true);
        const QStringList traces = tracesOfAView();
        const QString rule(46, '@');
        QCOMPARE(traces.value(0), "\nValueChangingDynamicView PREINITIALISE ( Duration ) : 7");
        // `age` is the second name that the view declares, hence the total of 2.
        QCOMPARE(traces.value(2),
                 "\nValueChangingDynamicView age PARTADDED ( Duration ) : 7"
                 "\nValueChangingDynamicView @@@@@@@@@@  skinParts total: 2");
        QVERIFY(traces.contains("\nplan commitProperties ( Duration ) : 0"));
        QVERIFY(traces.contains("\n\n" + rule
                                + "\nplan UPDATE_COMPLETE_AND_READY ( Total creation time ) :0\n"
                                + rule + "\n"));
    }
};

OSTREL_TEST(CalculatorScreenTest)
#include "CalculatorScreenTest.moc"

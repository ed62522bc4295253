#include "kit/ui/mobile/MobileBaseView.h"

#include "kit/enum/Enums.h"
#include "kit/event/UpdateEvent.h"
#include "kit/ui/KitStyles.h"
#include "kit/ui/controls/RadioButtonGroup.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/navigation/ViewNavigator.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using namespace kit;

namespace {

struct GenderView : MobileBaseView {
    GenderView()
    {
        setStyle(SKIN_CLASS, QUrl("qrc:/kit/GenderViewSkin.qml"));
        declarePart("gender", gender);
        declarePart("rbGenderNone", none);
        declarePart("rbGenderMale", male);
        declarePart("rbGenderFemale", female);
        // For a choice between Booleans.
        declarePart("rbGenderYes", yes);
        declarePart("rbGenderNo", no);
    }

    QPointer<RadioButtonGroup> gender;
    QPointer<QQuickItem> none;
    QPointer<QQuickItem> male;
    QPointer<QQuickItem> female;
    QPointer<QQuickItem> yes;
    QPointer<QQuickItem> no;
};

/// The gender view on a screen of its own.
struct GenderBench : support::Workbench {
    GenderBench()
        : Workbench({styleSheet()})
    {
        application.navigator().pushView(platform::viewClass<GenderView>());
        driver.settle();
    }

    GenderView& view() { return dynamic_cast<GenderView&>(*application.navigator().activeView()); }

    /// The value of each update that the view sends to its model from now on.
    QStringList& recordUpdates()
    {
        platform::addEventListener(
            &application, UpdateEvent::UPDATE, &view(),
            [this](UpdateEvent& event) { updates.append(event.value.toString()); });
        return updates;
    }

    QStringList updates;
};

/// The genders, and an item without data where the list has the number `place`.
QVariantList gendersWithNone(qsizetype place)
{
    QVariantList items = Gender::getProvider();
    items.insert(place, QVariantMap{{"label", "None"}});
    return items;
}

/// A value written to the group, or else a tap on the button of that label, and what then shows.
struct Step {
    QVariant written;
    QString tapped;
    QString shown;
    QVariant value;
};

QVariantMap item(const QString& label, const QVariant& data)
{
    return {{"label", label}, {"data", data}};
}

/// When a value comes to the group: before its items, after them but before the buttons are
/// filled, or once they are.
enum class Arrival { BeforeItems, BeforeFill, AfterFill };

} // namespace

Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Arrival)

class MobileBaseViewTest : public QObject {
    Q_OBJECT

private slots:
    void lendsARadioGroupItsButtonsAndRelaysTheChoice()
    {
        GenderBench bench;
        GenderView& view = bench.view();
        QStringList updates;
        platform::addEventListener(
            &bench.application, UpdateEvent::UPDATE, &view, [&](UpdateEvent& event) {
                updates.append(event.variableName + '=' + event.value.toString());
            });

        view.gender->setDataProvider(Gender::getProvider());
        bench.driver.frame();
        bench.driver.tap("Female");

        QCOMPARE(updates, QStringList{"gender=1"});
        QCOMPARE(view.gender->id(), "choice");

        // A group that is no dispatcher keeps the choice to itself.
        view.gender->isValueChangedDispatcher = false;
        bench.driver.tap("Male");
        QCOMPARE(updates, QStringList{"gender=1"});
        QCOMPARE(view.gender->value(), Gender::Male);
    }

    void aWrittenValueTakesTheChoiceBackFromTheUser()
    {
        GenderBench bench;
        GenderView& view = bench.view();
        const QStringList& updates = bench.recordUpdates();
        // Written before the buttons have their values, and withdrawn again.
        view.gender->setValue(Gender::Female);
        view.gender->setValue({});
        view.gender->setDataProvider(Gender::getProvider());
        bench.driver.frame();
        QVERIFY(!bench.driver.state("Female").checked);

        view.gender->setValue(Gender::Male);
        view.gender->resetBase();
        bench.driver.tap("Female");
        view.gender->resetToBase();
        QVERIFY(bench.driver.state("Male").checked);
        QVERIFY(!bench.driver.state("Female").checked);

        // A text that reads as the number is that value.
        bench.driver.tap("Female");
        view.gender->setValue(QString::number(Gender::Male));
        QCOMPARE(view.gender->selectedValue(), Gender::Male);
        QCOMPARE(updates, QStringList({"1", "1"}));
    }

    /// Nothing equals only nothing, so the item without data stands for a group without a value.
    void selectsTheItemWithoutDataWhileTheGroupHoldsNoValue()
    {
        GenderBench bench;
        GenderView& view = bench.view();
        view.gender->setDataProvider({QVariantMap{{"label", "Male"}, {"data", Gender::Male}},
                                      QVariantMap{{"label", "Female"}}});
        bench.driver.frame();
        QVERIFY(bench.driver.state("Female").checked);
        QVERIFY(!bench.driver.state("Male").checked);
        QVERIFY(platform::isNone(view.gender->value()));
    }

    /// A screen binds the items first and the value next, and the buttons are filled a frame later.
    void aValueThatWaitsForItsButtonIsNotTakenForNone()
    {
        for (const bool isValueFirst : {true, false}) {
            for (const qsizetype place : {0, 2}) {
                GenderBench bench;
                GenderView& view = bench.view();
                if (isValueFirst)
                    view.gender->setValue(Gender::Female);
                view.gender->setDataProvider(gendersWithNone(place));
                if (!isValueFirst)
                    view.gender->setValue(Gender::Female);
                bench.driver.frame();
                QVERIFY(bench.driver.state("Female").checked);
                QVERIFY(!bench.driver.state("None").checked);
                QCOMPARE(view.gender->value(), Gender::Female);
            }
        }
    }

    /// False reads as 0, but a button of false is its choice before one of 0, whether the value
    /// comes before the items or after them.
    void aBooleanWrittenTakesTheChoiceFromAZero()
    {
        for (const bool isValueFirst : {true, false}) {
            GenderBench bench;
            GenderView& view = bench.view();
            if (isValueFirst)
                view.gender->setValue(false);
            view.gender->setDataProvider({QVariantMap{{"label", "Male"}, {"data", false}},
                                          QVariantMap{{"label", "Female"}, {"data", 0}}});
            bench.driver.frame();
            if (!isValueFirst) {
                bench.driver.tap("Female");
                view.gender->setValue(false);
            }
            QVERIFY(bench.driver.state("Male").checked);
            QVERIFY(!bench.driver.state("Female").checked);
            QCOMPARE(view.gender->value(), QVariant(false));
        }
    }

    /// A model's numeric field bound to a choice of Booleans, and a Boolean field bound to numbers.
    void comparesANumberWithABooleanLoosely_data()
    {
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QVariant>("writtenFirst");
        QTest::addColumn<QString>("shownFirst");
        QTest::addColumn<QList<Step>>("steps");

        QTest::newRow("Booleans") << Confirmation::getProvider() << QVariant(0) << "No"
                                  << QList<Step>{
                                         {{}, "Yes", "Yes", true}, {1, {}, "Yes", true},
                                         {false, {}, "No", false}, {0, {}, "No", false},
                                         {true, {}, "Yes", true},
                                     };
        QTest::newRow("numbers") << Gender::getProvider() << QVariant(true) << "Female"
                                 << QList<Step>{
                                        {{}, "Male", "Male", Gender::Male},
                                        {{}, "Female", "Female", Gender::Female},
                                        {true, {}, "Female", Gender::Female},
                                        {false, {}, "Male", Gender::Male},
                                        {"1", {}, "Female", Gender::Female},
                                    };
    }

    void comparesANumberWithABooleanLoosely()
    {
        QFETCH(const QVariantList, items);
        QFETCH(const QVariant, writtenFirst);
        QFETCH(const QString, shownFirst);
        QFETCH(const QList<Step>, steps);

        GenderBench bench;
        GenderView& view = bench.view();
        const auto showsOnly = [&](const QString& shown) {
            for (const QVariant& item : items) {
                const QString label = item.toMap().value("label").toString();
                if (bench.driver.state(label).checked != (label == shown))
                    return false;
            }
            return true;
        };

        // Written before the buttons have their values.
        view.gender->setValue(writtenFirst);
        view.gender->setDataProvider(items);
        bench.driver.frame();
        QVERIFY(showsOnly(shownFirst));

        for (const Step& step : steps) {
            if (step.tapped.isEmpty())
                view.gender->setValue(step.written);
            else
                bench.driver.tap(step.tapped);
            const QString after =
                step.tapped.isEmpty() ? "writing " + step.written.toString() : "a tap";
            QVERIFY2(showsOnly(step.shown), qPrintable(step.shown + " shows after " + after));
            QCOMPARE(view.gender->value().metaType(), step.value.metaType());
            QCOMPARE(view.gender->value(), step.value);
        }
    }

    /// A button of the value's own kind first, and of those the last of the items, as the fill
    /// selects each matching button in turn; whenever the value comes.
    void aValueTakesTheButtonOfItsOwnKindInAnyOrder_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("value");
        const auto rows = [](const char* name, const QVariant& written, const QVariantList& items,
                             const QString& shown, const QVariant& value,
                             std::initializer_list<Arrival> arrivals) {
            for (const Arrival arrival : arrivals) {
                static const char* const WHEN[] = {"before the items", "before the fill",
                                                   "after the fill"};
                QTest::addRow("%s, %s", name, WHEN[int(arrival)])
                    << written << items << arrival << shown << value;
            }
        };
        const auto early = {Arrival::BeforeItems, Arrival::BeforeFill};
        const auto always = {Arrival::BeforeItems, Arrival::BeforeFill, Arrival::AfterFill};

        rows("false after 0", false, {item("Female", 0), item("Male", false)}, "Male",
             QVariant(false), early);
        rows("true after 1", true, {item("Male", 1), item("Yes", true)}, "Yes", QVariant(true),
             early);
        rows("1 after true", 1, {item("Yes", true), item("Male", 1)}, "Male", QVariant(1), early);
        rows("1 before a text", 1, {item("Male", 1), item("Female", "1")}, "Male", QVariant(1),
             always);
        rows("1 after a text", 1, {item("Female", "1"), item("Male", 1)}, "Male", QVariant(1),
             always);
        rows("the last of equals", 1, {item("Male", 1), item("Female", 1)}, "Female", QVariant(1),
             always);
        rows("the last of equals, turned", 1, {item("Female", 1), item("Male", 1)}, "Male",
             QVariant(1), always);
        rows("a text, the last of others", "1", {item("Female", 1), item("Yes", true)}, "Yes",
             QVariant(true), always);
    }

    void aValueTakesTheButtonOfItsOwnKindInAnyOrder()
    {
        QFETCH(const QVariant, written);
        QFETCH(const QVariantList, items);
        QFETCH(const Arrival, arrival);
        QFETCH(const QString, shown);
        QFETCH(const QVariant, value);

        GenderBench bench;
        RadioButtonGroup& group = *bench.view().gender;
        const auto check = [&](const char* when) {
            for (const QVariant& each : items) {
                const QString label = each.toMap().value("label").toString();
                if (bench.driver.state(label).checked != (label == shown))
                    return QString("%1 shows wrongly %2").arg(label, when);
            }
            if (group.value().metaType() != value.metaType() || group.value() != value)
                return QString("the value is %1 %2").arg(group.value().typeName(), when);
            return QString();
        };
        if (arrival == Arrival::BeforeItems)
            group.setValue(written);
        group.setDataProvider(items);
        if (arrival == Arrival::BeforeFill)
            group.setValue(written);
        bench.driver.frame();
        if (arrival == Arrival::AfterFill)
            group.setValue(written);
        QCOMPARE(check("at first"), QString());

        // The same value written again, as a model's binding does, changes nothing.
        group.setValue(written);
        QCOMPARE(check("once written again"), QString());
    }

    /// A QML binding to `value` follows it, and only the user's choice goes to the model. The
    /// group stands for the model's value: when the items change, the button that has that value
    /// shows it, and only where none has does the value follow the button.
    void everyChangeOfTheValueIsSignalledOnce()
    {
        GenderBench bench;
        GenderView& view = bench.view();
        const QStringList& updates = bench.recordUpdates();
        view.gender->setDataProvider({item("Male", 0), item("Female", 1)});
        view.gender->setValue(0);
        bench.driver.frame();
        QVariantList signalled;
        QObject::connect(view.gender, &RadioButtonGroup::selectionChanged, view.gender,
                         [&] { signalled.append(view.gender->value()); });

        // Another button now has the value.
        view.gender->setDataProvider({item("Male", 1), item("Female", 0)});
        bench.driver.frame();
        QVERIFY(bench.driver.state("Female").checked);
        QCOMPARE(signalled, QVariantList{0});

        // No button has it any more: the selected one shows its new data.
        view.gender->setDataProvider({item("Male", 1), item("Female", 2)});
        bench.driver.frame();
        QVERIFY(bench.driver.state("Female").checked);
        QCOMPARE(signalled, QVariantList({0, 2}));

        // Equal data change nothing.
        view.gender->setDataProvider({item("Male", 1), item("Female", 2)});
        bench.driver.frame();
        QCOMPARE(signalled, QVariantList({0, 2}));

        // The selected button is given another value of its own.
        qobject_cast<platform::RadioButton*>(view.female.data())->setValue(1);
        QVERIFY(bench.driver.state("Female").checked);
        QCOMPARE(signalled, QVariantList({0, 2, 1}));

        // The selected button is destroyed.
        delete view.female.data();
        QCOMPARE(signalled, QVariantList({0, 2, 1, QVariant()}));
        QVERIFY(platform::isNone(view.gender->value()));
        QVERIFY(updates.isEmpty());
    }

    /// Whatever the buttons' values were, the button that has the model's value, as written or as
    /// chosen, shows it once their values change; a fill takes the last of equals, and a single
    /// button's change leaves a choice that still fits.
    void theModelsValueChoosesItsButtonThroughChanges_data()
    {
        using Steps = std::function<void(GenderBench&, RadioButtonGroup&)>;
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("value");
        const auto fill = [](GenderBench& bench, RadioButtonGroup& group,
                             const QVariantList& items) {
            group.setDataProvider(items);
            bench.driver.frame();
        };
        const auto give = [](QQuickItem* button, const QVariant& value) {
            qobject_cast<platform::RadioButton*>(button)->setValue(value);
        };

        QTest::newRow("a number written, then a number's button")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Yes", true), item("No", false)});
                   group.setValue(1);
                   fill(bench, group, {item("Yes", true), item("Male", 1)});
               })
            << "Male" << QVariant(1);
        QTest::newRow("a number written, then a number's button before a text's")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Male", 0), item("Female", "1")});
                   group.setValue(1);
                   fill(bench, group, {item("Male", 1), item("Female", "1")});
               })
            << "Male" << QVariant(1);
        QTest::newRow("false written, then a button of false")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Male", 0), item("Female", 1)});
                   group.setValue(false);
                   fill(bench, group, {item("Female", 0), item("Male", false)});
               })
            << "Male" << QVariant(false);
        QTest::newRow("the value back after items without it")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Male", 0), item("Female", 1)});
                   group.setValue(1);
                   fill(bench, group, {item("Male", 0), item("Female", 2)});
                   fill(bench, group, {item("Male", 1), item("Female", 3)});
               })
            << "Male" << QVariant(1);
        QTest::newRow("two buttons given new values in turn")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Male", 0), item("Female", 1)});
                   group.setValue(0);
                   give(bench.view().male, 1);
                   give(bench.view().female, 0);
               })
            << "Female" << QVariant(0);
        QTest::newRow("a choice among equals, and another button changed")
            << Steps([=](auto& bench, auto& group) {
                   fill(bench, group, {item("Male", 1), item("Female", 1)});
                   bench.driver.tap("Male");
                   give(bench.view().yes, 7);
               })
            << "Male" << QVariant(1);
    }

    void theModelsValueChoosesItsButtonThroughChanges()
    {
        using Steps = std::function<void(GenderBench&, RadioButtonGroup&)>;
        QFETCH(const Steps, steps);
        QFETCH(const QString, shown);
        QFETCH(const QVariant, value);
        GenderBench bench;
        RadioButtonGroup& group = *bench.view().gender;
        steps(bench, group);
        QVERIFY(bench.driver.state(shown).checked);
        QCOMPARE(group.value().metaType(), value.metaType());
        QCOMPARE(group.value(), value);
    }

    /// A button given data of another kind, though Qt takes them as equal, holds the new kind.
    void itemsOfAnotherKindChangeTheButtonsValues()
    {
        GenderBench bench;
        RadioButtonGroup& group = *bench.view().gender;
        const QStringList& updates = bench.recordUpdates();
        group.setDataProvider({item("Female", false), item("Male", 0)});
        bench.driver.frame();
        group.setDataProvider({item("Female", 0), item("Male", false)});
        bench.driver.frame();

        group.setValue(false);
        QVERIFY(bench.driver.state("Male").checked);
        bench.driver.tap("Female");
        QCOMPARE(group.value().typeId(), QMetaType::Int);
        QCOMPARE(updates, QStringList{"0"});
    }

    void noneWrittenAgainKeepsTheItemWithoutData()
    {
        GenderBench bench;
        GenderView& view = bench.view();
        view.gender->setDataProvider(gendersWithNone(0));
        bench.driver.frame();
        QVERIFY(bench.driver.state("None").checked);

        view.gender->setValue({});
        QVERIFY(bench.driver.state("None").checked);
        view.gender->resetToBase();
        QVERIFY(bench.driver.state("None").checked);

        // None written in place of a choice is the item without data.
        bench.driver.tap("Male");
        view.gender->resetToBase();
        QVERIFY(bench.driver.state("None").checked);
        QVERIFY(!bench.driver.state("Male").checked);
        QVERIFY(platform::isNone(view.gender->value()));
    }
};

OSTREL_TEST(MobileBaseViewTest)
#include "MobileBaseViewTest.moc"

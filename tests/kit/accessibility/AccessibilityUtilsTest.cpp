/*
 * Checks what AccessibilityUtils gives a screen reader to speak and what it leaves behind in the
 * AccessibilityProperties of the application and of single items. Each test builds its own
 * Workbench, switches the reader on where speech is expected and then looks at the spoken list or
 * at a composed script. Texts come in directly through say and the queue, or are gathered from a
 * tree of items by their roles, names and values. Waiting on the bench's driver lets the timed
 * clean-up of a record happen.
 */
#include "kit/accessibility/AccessibilityUtils.h"

#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using namespace kit;
using namespace std::chrono_literals;

class AccessibilityUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void doesNothingWithoutAScreenReader()
    {
        // The reader stays inactive unless a test sets its active flag. None of the four calls may
        // then speak or create a record, neither on the application nor on the label.
        support::Workbench bench;
        auto& label = bench.place("Label { text: 'Hello' }");
        AccessibilityUtils::say("One");
        AccessibilityUtils::sayQueue("Two");
        AccessibilityUtils::screenRead(&label);
        AccessibilityUtils::read(&label);

        QVERIFY(bench.devices.screenReader->spoken.isEmpty());
        QVERIFY(!AccessibilityProperties::of(&bench.application));
        QVERIFY(!AccessibilityProperties::of(&label));
    }

    /// The record that says, made where there was none, keeps the flags of one that speaks.
    void leavesASpeakingRecordAfterSayingWhereThereWasNone()
    {
        support::Workbench bench;
        bench.devices.screenReader->active = true;
        AccessibilityUtils::say("Saved", 100ms);
        QCOMPARE(bench.devices.screenReader->spoken, {"Saved"});
        QCOMPARE(AccessibilityProperties::of(&bench.application)->name, "Saved");

        // The spoken name stays in the application's record until the 100 ms given to say have
        // passed. Then the name goes, but the record itself remains.
        bench.driver.wait(100ms);
        const AccessibilityProperties after{.noAutoLabeling = true, .forceSimple = true};
        QVERIFY(AccessibilityProperties::of(&bench.application) == after);
    }

    void speaksWhatWasQueuedOnce()
    {
        support::Workbench bench;
        bench.devices.screenReader->active = true;
        int raised = 0;
        platform::addEventListener(&bench.application, "AccessibilityQueued", this,
                                   [&] { ++raised; });

        AccessibilityUtils::queue("One");
        AccessibilityUtils::queue("Two", true);
        // Two queued texts raise a single event and nothing is spoken yet. sayQueue adds its own
        // text and speaks all of them in one go, as "One. Two. Three. ".
        QCOMPARE(raised, 1);
        QVERIFY(bench.devices.screenReader->spoken.isEmpty());

        AccessibilityUtils::sayQueue("Three");
        bench.driver.wait(100ms);
        QVERIFY(AccessibilityProperties::of(&bench.application) == AccessibilityProperties());
        // Speaking "Four. " alone proves that the queue was emptied by the first sayQueue.
        AccessibilityUtils::sayQueue("Four");
        QCOMPARE(bench.devices.screenReader->spoken, QStringList({"One. Two. Three. ", "Four. "}));
    }

    void composesAScriptOfWhatIsVisible()
    {
        support::Workbench bench({styleSheet()});
        bench.devices.screenReader->active = true;
        auto& screen = bench.place(R"(import Ostrel.Kit; Item {
            Label { text: "Plan" }
            Label { text: "Hidden"; visible: false }
            Item {
                Label { text: "More"; property bool buttonMode: true }
                ButtonBase { label: "Save" }
                ButtonBase { objectName: "named"; label: "Go" }
            }
            Item { property real value: 2.5; Accessible.role: Accessible.Slider }
            Item { property real value: NaN; Accessible.role: Accessible.SpinBox }
            RadioButton { label: "Yes"; selected: true }
            TextInput { accessibleName: "Age"; value: 40 }
        })");
        auto* named = screen.findChild<QQuickItem*>("named");
        AccessibilityUtils::setCustomAccesibility("Next", "Opens step two").attachTo(named);

        // Every part is closed with a full stop and a blank, with the role ahead of the name,
        // description, label or value that an item has. The hidden label adds nothing, buttonMode
        // announces a plain label as a clickable link, and the NaN of the spin box leaves just its
        // role. The state of the radio button joins its label as "Yes selected".
        QCOMPARE(AccessibilityUtils::appendScreenReaderScript(&screen, "Start. "),
                 "Start. Plan. Clickable link. More. Button. Save. "
                 "Button. Next. Opens step two. Go. Slider. 2.5. Numeric stepper input. "
                 "Radio button. Yes selected. Text Input. Age. 40. ");

        // read speaks the item even though it is now invisible, whereas the walk over the tree
        // left the hidden label out. It also sets forceSimple on the item's record, which
        // resetAccessibilityToOriginal must take back.
        named->setVisible(false);
        AccessibilityUtils::read(named);
        QCOMPARE(bench.devices.screenReader->spoken, {"Button. Next. Opens step two. Go. "});
        QVERIFY(AccessibilityProperties::of(named)->forceSimple);
        AccessibilityUtils::resetAccessibilityToOriginal(named);
        QVERIFY(!AccessibilityProperties::of(named)->forceSimple);
    }

    /// The first of the properties that a control has gives its value, when it is of the kind
    /// asked.
    void readsTheValueByTheFirstPropertyThatTheControlHas_data()
    {
        // The properties are QML source for the body of a slider item. Most rows add value: 4
        // after another property, so a wrong fallback would show up as "Slider. 4. ".
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("script");
        QTest::newRow("realValue")
            << QByteArray("property real realValue: 3; property real value: 4") << "Slider. 3. ";
        // realValue decides even when it holds a text: no number is found, so no value is spoken
        // and value is not tried.
        QTest::newRow("realValue, no number")
            << QByteArray("property string realValue: 'x'; property real value: 4") << "Slider. ";
        // rawText is considered before value, but the words are taken from text, so the markup is
        // not read out.
        QTest::newRow("rawText gives the text")
            << QByteArray("property string rawText: '<b>Plan</b>'; property string text: 'Plan'; "
                          "property real value: 4")
            << "Slider. Plan. ";
        QTest::newRow("rawText without a text")
            << QByteArray("property string rawText: '<b>Plan</b>'; property real value: 4")
            << "Slider. ";
        QTest::newRow("textValue") << QByteArray("property string textValue: 'Six'; property real "
                                                 "value: 4")
                                   << "Slider. Six. ";
        QTest::newRow("label") << QByteArray("property string label: 'Rate'") << "Slider. Rate. ";
    }

    void readsTheValueByTheFirstPropertyThatTheControlHas()
    {
        QFETCH(const QByteArray, properties);
        support::Workbench bench({styleSheet()});
        bench.devices.screenReader->active = true;
        // The outer Item has no role and adds nothing to the script, so the expected text comes
        // from the inner one alone.
        auto& screen = bench.place("import QtQuick; Item { Item { Accessible.role: "
                                   "Accessible.Slider; "
                                   + properties + " } }");
        QTEST(AccessibilityUtils::getScreenReaderScript(&screen), "script");
    }
};

OSTREL_TEST(AccessibilityUtilsTest)
#include "AccessibilityUtilsTest.moc"

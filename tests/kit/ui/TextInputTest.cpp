/*
 * Checks how a text input turns what is set, typed, pasted or spoken into a value, and how it
 * shows and reports that value. InputBench puts the field above a Next button, so that a test can
 * enter the field, change it and leave it again. Three things are compared throughout: the text on
 * show, the value held and the list of values reported by the valueChanged event. Values set in
 * code take effect in two steps, the raw value at once and the corrected one with the next frame,
 * which is why many tests run a frame before they compare.
 */
#include "kit/ui/components/TextInput.h"

#include "kit/formatter/FormatterUtil.h"
#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace kit;

namespace {

constexpr auto CURRENCY = "type=CurrencyFormatter;precision=0;currencySymbol=$";
constexpr auto PERCENT = "type=PercentageFormatter;precision=0;currencySymbol=%;alignSymbol=right";

// Settings are QML properties pasted into the field's declaration, so they hold from its creation;
// the format is a property chain that is parsed and set before the first frame. Next exists to
// take the focus away.
struct InputBench : support::Workbench {
    explicit InputBench(const QByteArray& settings = {}, const QString& format = {})
        : Workbench({kit::styleSheet()})
        , input(*place("import Ostrel.Kit; Column { x: 16; y: 80; spacing: 16; TextInput { "
                       "objectName: 'input'; accessibleName: 'Amount'; "
                       + settings + " } ButtonBase { label: 'Next' } }")
                     .findChild<TextInput*>("input"))
    {
        if (!format.isEmpty())
            input.setFormatter(FormatterUtil::parseFormatPropertyChain(format));
        // Registered before the first frame, so a report caused by the initial settings would be
        // recorded too.
        input.initListeners("valueChanged",
                            [this](platform::Event&) { reported << input.value().toString(); });
        driver.frame();
    }

    /// The field reports once more when it loses the focus with its window.
    ~InputBench() { platform::removeEventListeners(&input, &input); }

    /// As a soft keyboard enters text: without any key.
    void enter(const QString& text)
    {
        // The event goes to the focus object directly, so some item must have the focus; no key
        // press or release is seen by the field.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(stage.window().focusObject(), &event);
        driver.frame();
    }

    TextInput& input;
    // Destroyed before the Workbench base, and the listener appends to it, which is why the
    // listener has to be removed in the destructor.
    QStringList reported;
};

} // namespace

class TextInputTest : public QObject {
    Q_OBJECT

private slots:
    void filtersAndSnapsWhatIsSetInCode_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // The default step is 1, so 12.6 becomes 13. The next two rows meet the default bounds, 0
        // and 9999999.
        QTest::newRow("fraction") << QVariant(12.6) << "13";
        QTest::newRow("negative") << QVariant(-5) << "0";
        QTest::newRow("huge") << QVariant(1e21) << "9999999";
        QTest::newRow("separator") << QVariant("1,234") << "1234";
        // The filter drops every letter and what is left counts as 0, whereas a lone minus passes
        // the filter and is no number.
        QTest::newRow("letters") << QVariant("abc") << "0";
        QTest::newRow("lone minus") << QVariant("-") << "NaN";
        QTest::newRow("none") << QVariant() << "";
    }

    void filtersAndSnapsWhatIsSetInCode()
    {
        QFETCH(QVariant, value);
        // Starting at 7 makes each row a real change, as no row expects a 7.
        InputBench bench("prompt: ''; value: 7");
        bench.input.setValue(value);
        bench.driver.frame();
        QTEST(bench.input.text(), "shown");
        // A value set in code is corrected silently: valueChanged is kept for what the user does.
        QVERIFY(bench.reported.isEmpty());
    }

    /// Shown and edited as the shortest digits, padded with zeros, as the number engine writes.
    void showsAndEditsALargeNumberByItsShortestDigits_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        QTest::newRow("plain") << ""
                               << "18446744073709552000"
                               << "18446744073709552000";
        QTest::newRow("formatted") << "type=NumberFormatter;currencySymbol=none"
                                   << "18,446,744,073,709,552,000"
                                   << "18446744073709552000";
    }

    void showsAndEditsALargeNumberByItsShortestDigits()
    {
        QFETCH(const QString, format);
        // The default maximum would cut the number down to 9999999, and the step of 0 keeps it
        // from being snapped.
        InputBench bench("maximum: 1e30; stepSize: 0", format);
        // This is 2 to the power of 64. A double needs just the 17 digits 18446744073709552 to be
        // told from its neighbours, and zeros fill the remaining places, so the text ends in
        // 552000 and not in 551616.
        bench.input.setValue(18446744073709551616.0);
        bench.driver.frame();
        QTEST(bench.input.text(), "shown");
        // Entering the field swaps the formatted text for the plain one, so the grouping commas
        // go.
        bench.driver.tabTo("Amount");
        QTEST(bench.input.text(), "edited");
    }

    void snapsAValueSetInCodeAtItsCommit()
    {
        InputBench bench;
        QSignalSpy commits(&bench.input, &TextInput::valueCommit);
        bench.input.setValue(12.6);
        // Until the frame runs, the raw value can be read back; snapping and the single commit
        // signal come together afterwards.
        QCOMPARE(bench.input.value(), 12.6);
        bench.driver.frame();
        QCOMPARE(bench.input.value(), 13);
        QCOMPARE(commits.size(), 1);
    }

    /// The restriction of numbers is a default, which text mode clears for good.
    void keepsTheRestrictionThatTextModeCleared()
    {
        InputBench bench;
        bench.input.setProperty("isNumeric", false);
        // Each switch of the mode needs its own frame: without this one the field would be numeric
        // again before text mode had been applied.
        bench.driver.frame();
        bench.input.setProperty("isNumeric", true);
        bench.driver.frame();
        bench.driver.tabTo("Amount");
        bench.driver.type("ab");
        QCOMPARE(bench.input.text(), "ab");
    }

    void letsTheNewBoundGiveWay()
    {
        InputBench bench("maximum: 5; value: 3");
        // The bench has already run its first frame, so the commit of the initial value is not
        // counted.
        const QSignalSpy commits(&bench.input, &TextInput::valueCommit);
        // A minimum of 10 above the maximum of 5 is lowered to 5, and the value 3 then rises to
        // that new minimum. The maximum stays, as it was there first. Below, the roles are
        // swapped: a maximum of 2 is raised to the minimum of 5.
        bench.input.setMinimum(10);
        bench.driver.frame();
        QCOMPARE(bench.input.minimum(), 5);
        QCOMPARE(bench.input.value(), 5);
        QCOMPARE(commits.count(), 1);

        bench.input.setMaximum(2);
        bench.driver.frame();
        QCOMPARE(bench.input.maximum(), 5);
    }

    void readsTypedAndPastedTextAlike_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const QByteArray& settings, const QString& format,
                            const QString& typed, const QString& value, const QString& shown) {
            QTest::newRow(name) << settings << format << typed << value << shown;
        };

        // The restriction lets commas through, so they reach the conversion, which has to remove
        // both of them and not just the first.
        row("every separator", "restriction: '0-9,'", CURRENCY, "1,234,567", "1234567",
            "$1,234,567");
        // The limit counts neither the typed comma nor the signs of the format: of the digits
        // 123456 the first four stay, and the text shown is six characters long.
        row("limit spares the format", "maxChars: 4", CURRENCY, "1,23456", "1234", "$1,234");
        // The text is in percent and the value is a fraction, so 25 is held as 0.25. The maximum
        // applies to the fraction: 125 becomes 1.25, is cut to 1 and shows as 100%.
        row("percent", "maximum: 1; stepSize: 0.01", PERCENT, "25", "0.25", "25%");
        row("percent too high", "maximum: 1; stepSize: 0.01", PERCENT, "125", "1", "100%");
        // With a precision of -1 the fraction survives, although the settings leave the step at
        // its default, which snaps 12.6 to 13 elsewhere.
        row("free precision", "", "type=NumberFormatter;precision=-1;currencySymbol=none", "2.75",
            "2.75", "2.75");
        // The refused letter must not use up the limit: if 1x3 were cut to two characters before
        // filtering, only the 1 would remain.
        row("month", "maxChars: 2; maximum: 99", "", "1x3", "13", "13");
        // Text mode keeps the zero in front, the letter and the space, which a conversion to a
        // number would lose.
        row("leading zero", "isNumeric: false", "", "02a 34", "02a 34", "02a 34");
        row("restricted text", "isNumeric: false; restriction: 'a-z'", "", "a1b", "ab", "ab");
    }

    void readsTypedAndPastedTextAlike()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QString, value);

        for (const QByteArray style : {"mobile", "web"}) {
            for (const QString way : {"keys", "paste", "soft keyboard", "screen reader"}) {
                // A fresh bench for each pair of style and way, because the reported list grows
                // and must hold exactly one value at the end.
                InputBench bench("ownStyles: ({ platform: '" + style + "' }); " + settings, format);
                bench.driver.tap("Amount");
                if (way == "keys") {
                    bench.driver.type(typed);
                } else if (way == "paste") {
                    QGuiApplication::clipboard()->setText(typed);
                    bench.driver.strike(Qt::Key_V, Qt::ControlModifier);
                } else if (way == "screen reader") {
                    // Writes the item's text property, with neither a key nor an input method
                    // event.
                    bench.driver.find("Amount")->setProperty("text", typed);
                } else {
                    bench.enter(typed);
                }
                // Leaving the field is what finishes the edit and puts the format back.
                bench.driver.tabTo("Next");
                QCOMPARE(bench.reported, {value});
                QTEST(bench.input.text(), "shown");
            }
        }
    }

    void readsTheTextOnlyWhenAKeyChangedIt_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        for (const QByteArray style : {"mobile", "web"}) {
            const QByteArray settings =
                "ownStyles: ({ platform: '" + style + "' }); minimum: 1; value: 13";
            // The mobile style reads the text after each edit, the web style does not, so emptying
            // the field has two outcomes: 1 as a number, or an empty text that also stays on show.
            const bool readsEachEdit = style == "mobile";
            QTest::addRow("arrow, %s", style.data())
                << settings << Qt::Key_Left << QVariant(13.0) << "13";
            QTest::addRow("shift, %s", style.data())
                << settings << Qt::Key_Shift << QVariant(13.0) << "13";
            // A number field that reads each edit takes the minimum; else it holds the text.
            QTest::addRow("emptied, %s", style.data())
                << settings << Qt::Key_Backspace << (readsEachEdit ? QVariant(1.0) : QVariant(""))
                << (readsEachEdit ? "1" : "");
        }
    }

    void readsTheTextOnlyWhenAKeyChangedIt()
    {
        QFETCH(QByteArray, settings);
        QFETCH(Qt::Key, key);
        QFETCH(QVariant, value);
        InputBench bench(settings);
        bench.driver.tabTo("Amount");
        // Tabbing in has selected the 13, so one Backspace removes both digits, while an arrow or
        // Shift leaves the text alone and must leave the value alone too.
        bench.driver.press(key);
        // Compared by name because variants holding an int 13 and a double 13.0 are equal, and a
        // value that was not read again has to keep its type.
        QCOMPARE(bench.input.value().typeName(), value.typeName());
        QCOMPARE(bench.input.value(), value);

        bench.driver.tabTo("Next");
        QTEST(bench.input.text(), "shown");
        QCOMPARE(bench.input.value(), value);
    }

    void keepsWhatIsTypedOrPastedWithinItsLimit_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("format");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // Adds each case twice, once by keys and once by paste. Key_unknown stands for no key,
        // which leaves the selection made by tabbing in; End drops it and puts the cursor behind
        // the text.
        const auto row = [](const char* name, const QByteArray& settings, const QString& format,
                            Qt::Key key, const QString& entered, const QString& edited,
                            const QString& value, const QString& shown) {
            for (const QString way : {"keys", "paste"}) {
                QTest::addRow("%s, %s", name, qPrintable(way))
                    << settings << format << key << way << entered << edited << value << shown;
            }
        };

        // Tabbing in selects the whole text, which is what the input replaces.
        row("over a text too long", "maxChars: 5; value: 1234567", "", Qt::Key_unknown, "7654321",
            "76543", "76543", "76543");
        // The selected seven digits are replaced and free their room, so the new text is measured
        // against the limit alone: four of the eight nines fit.
        row("over a text too long, shorter limit", "maxChars: 4; value: 1234567", "",
            Qt::Key_unknown, "99999999", "9999", "9999", "9999");
        // Nothing is replaced here: 12 leaves room for three of the four digits, and the 6 is
        // dropped.
        row("into the room that is left", "maxChars: 5; value: 12", "", Qt::Key_End, "3456",
            "12345", "12345", "12345");
        // The grouping sign that the field drops is no room for a fifth digit.
        row("after a grouping sign", "maxChars: 4; maximum: 1000; stepSize: 0.01; value: 12.34",
            PERCENT, Qt::Key_End, "5", "1,234", "12.34", "1,234%");
    }

    void keepsWhatIsTypedOrPastedWithinItsLimit()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, format);
        QFETCH(Qt::Key, key);
        QFETCH(QString, way);
        QFETCH(QString, entered);
        QFETCH(QString, value);

        for (const QByteArray style : {"mobile", "web", "desktop"}) {
            InputBench bench("ownStyles: ({ platform: '" + style + "' }); " + settings, format);
            bench.driver.tabTo("Amount");
            if (key != Qt::Key_unknown)
                bench.driver.press(key);
            if (way == "keys") {
                bench.driver.type(entered);
            } else {
                QGuiApplication::clipboard()->setText(entered);
                bench.driver.strike(Qt::Key_V, Qt::ControlModifier);
                bench.driver.frame();
            }
            // Checked while the field still has the focus, as leaving it would bring back the
            // format and hide what the edit itself produced.
            QTEST(bench.input.text(), "edited");
            bench.driver.tabTo("Next");
            QCOMPARE(bench.reported, {value});
            QTEST(bench.input.text(), "shown");
        }
    }

    void refusesTypingIntoATextOverItsLimitButLetsItShorten()
    {
        for (const QByteArray style : {"mobile", "web", "desktop"}) {
            // The limit applies to input and not to values from code, so all seven digits are
            // shown although four are allowed.
            InputBench bench("ownStyles: ({ platform: '" + style
                             + "' }); maxChars: 4; "
                               "value: 1234567");
            bench.driver.tabTo("Amount");
            bench.driver.press(Qt::Key_End);
            bench.driver.type("8");
            bench.driver.press(Qt::Key_Home);
            // Sent without a key, since the limit must hold on that path as well as for the typed
            // 8.
            bench.enter("9");
            QCOMPARE(bench.input.text(), "1234567");
            bench.driver.tabTo("Next");
            // Both characters were refused, yet leaving the field reports the value it holds.
            QCOMPARE(bench.reported, {"1234567"});

            bench.driver.tabTo("Amount");
            bench.driver.press(Qt::Key_End);
            bench.driver.press(Qt::Key_Backspace);
            QCOMPARE(bench.input.text(), "123456");
            // The cursor now stands before the 6, so the Backspace takes the 5 and leaves 12346.
            // That is still one over the limit, hence the 0 is refused.
            bench.driver.press(Qt::Key_Left);
            bench.driver.press(Qt::Key_Backspace);
            bench.driver.type("0");
            QCOMPARE(bench.input.text(), "12346");
            // A character put in place of a selected one keeps the text as long as it was.
            bench.driver.press(Qt::Key_Home);
            bench.driver.press(Qt::Key_Right);
            bench.driver.press(Qt::Key_Right);
            bench.driver.press(Qt::Key_Right, Qt::ShiftModifier);
            bench.driver.type("9");
            QCOMPARE(bench.input.text(), "12946");
            bench.driver.tabTo("Next");
            QCOMPARE(bench.reported, QStringList({"1234567", "12946"}));
        }
    }

    void editsThePlainValueAndSpeaksIt()
    {
        InputBench bench("value: 1234", CURRENCY);
        bench.devices.screenReader->active = true;
        QCOMPARE(bench.input.text(), "$1,234");

        bench.driver.tabTo("Amount");
        QCOMPARE(bench.devices.screenReader->spoken, {"Text input, 1234"});
        // A refused letter must not delete the selected text either, so 1234 is still there for
        // the 56 to replace.
        bench.driver.type("x");
        QCOMPARE(bench.input.text(), "1234");
        bench.driver.type("56");
        // A tap on the field selects its text again, even though it already has the focus;
        // otherwise the 7 would be added to the 56.
        bench.driver.tap("Amount");
        bench.driver.type("7");
        QCOMPARE(bench.input.value(), 7);
    }

    void changesTheFieldOnlyOnceTheFocusHasCome()
    {
        InputBench bench("value: 1234", CURRENCY);
        bench.devices.screenReader->active = true;
        // The test focuses the inner item itself, because it needs to look at the field before any
        // frame has run.
        auto* field = qobject_cast<QQuickItem*>(bench.input.valueDisplayObject());

        // A screen reader hears of the focus first: until then neither the text nor the cursor
        // moves, or the reader would take the field as its focus without naming it.
        field->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(bench.devices.screenReader->spoken, {"Text input, 1234"});
        QCOMPARE(bench.input.text(), "$1,234");
        QCOMPARE(field->property("selectedText").toString(), "");
        bench.driver.frame();
        QCOMPARE(bench.input.text(), "1234");
        QCOMPARE(field->property("selectedText").toString(), "1234");

        // A key that comes at once still replaces the whole text.
        bench.driver.tabTo("Next");
        field->forceActiveFocus(Qt::TabFocusReason);
        // Sent straight to the window, so that no frame comes between the focus and the key.
        QTest::keyClick(&bench.stage.window(), Qt::Key_5);
        QCOMPARE(bench.input.text(), "5");
    }

    void reportsChangedValuesAndBounds()
    {
        InputBench bench("minimum: 1", CURRENCY);
        for (const char* typed : {"5", "0"}) {
            bench.driver.tap("Amount");
            bench.driver.type(typed);
            bench.driver.press(Qt::Key_Return);
            // The second Return finds nothing new. For 5 it stays silent, but 0 has become the
            // minimum 1, and that is reported both times.
            bench.driver.press(Qt::Key_Return);
        }
        QCOMPARE(bench.reported, QStringList({"5", "1", "1"}));

        // The value still sits at the minimum, where Return has just reported it again, so the
        // unchanged count of 3 shows that the flag silences the event.
        bench.input.isValueChangedDispatcher = false;
        bench.driver.press(Qt::Key_Return);
        QCOMPARE(bench.reported.size(), 3);
    }

    void dropsValuesFromCodeDuringALiveEdit()
    {
        InputBench bench("liveUpdate: true");
        bench.driver.tap("Amount");
        bench.driver.type("12");
        // Comes while the field is being edited, so the 99 is neither shown nor reported; the two
        // reports are the ones for each typed key.
        bench.input.setValue(99);
        bench.driver.frame();
        QCOMPARE(bench.reported, QStringList({"1", "12"}));
        QCOMPARE(bench.input.text(), "12");
    }

    void marksAMissingValueOnlyAfterAnEdit()
    {
        // Where each edit is read, an emptied field would take the minimum.
        InputBench bench("ownStyles: ({ platform: 'web' }); required: true; prompt: 'Dollars'; "
                         "minimum: 1");
        // Validity and its mark are separate: the empty field is invalid from the start, but
        // Required must not appear for merely entering it and pressing an arrow.
        QVERIFY(!bench.input.isValid());
        bench.driver.tabTo("Amount");
        bench.driver.press(Qt::Key_Right);
        QVERIFY(!bench.driver.sees("Required"));

        bench.enter("4");
        QVERIFY(bench.input.isValid());
        QMetaObject::invokeMethod(bench.input.valueDisplayObject(), "selectAll");
        // Unlike a typed letter, an x committed without a key does replace the selection and is
        // then filtered out, which leaves the field empty.
        bench.enter("x");
        bench.driver.screenshot("text-input");
        bench.driver.tabTo("Next");
        QVERIFY(!bench.input.isValid() && bench.driver.sees("Required"));
        QCOMPARE(bench.input.text(), "");
    }

    void takesItsPromptFromABundleAndReturnsToItsBase()
    {
        InputBench bench("value: 3");
        platform::runtime().resources().addResourceBundle(
            {"en_US", "Form", {{"ask", "How much?"}}});
        // Maps the prompt property to the key ask; the text can be looked up once the bundle name
        // is known as well.
        bench.input.setBundlePropertiesChain("prompt=ask");
        bench.input.setBundleName("Form");
        QCOMPARE(bench.input.prompt(), "How much?");

        // Takes the current 3 as the base, so the later 8 is undone by resetToBase.
        bench.input.resetBase();
        bench.input.setValue(8);
        bench.input.resetToBase();
        QCOMPARE(bench.input.value(), 3);
    }
};

OSTREL_TEST(TextInputTest)
#include "TextInputTest.moc"

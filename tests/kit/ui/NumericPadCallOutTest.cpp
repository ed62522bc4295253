/*
 * Works a number field and the keypad it opens, by tap, finger and keyboard, and compares the
 * confirmed value, the text shown and the events sent. The bench builds the field from QML
 * settings, then records its events in the order they arrive. Typed digits stay in the keypad
 * until Done or Return hands them to the field; Cancel or Escape drops them.
 */
#include "kit/ui/mobile/NumericPadCallOut.h"

#include "kit/formatter/FormatterUtil.h"
#include "kit/ui/KitStyles.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using namespace kit;

namespace {

constexpr auto PERCENT = "type=PercentageFormatter;precision=0;currencySymbol=%;alignSymbol=right";

struct PadBench : support::Workbench {
    // The settings are QML property assignments pasted into the field's declaration, so several of
    // them must be parted by semicolons.
    explicit PadBench(const QByteArray& settings = {}, const QString& format = {})
        : Workbench({kit::styleSheet()})
        , field(place<NumericPadCallOut>("import Ostrel.Kit; NumericPadCallOut { x: 120; y: 80; "
                                         "title: 'Savings'; "
                                         + settings + " }"))
    {
        // An empty format leaves the field with the formatter it was created with.
        if (!format.isEmpty())
            field.setFormatter(FormatterUtil::parseFormatPropertyChain(format));
        // Listening starts once the field exists. The captured pointers refer to string literals,
        // so they stay valid after the loop.
        for (const char* type :
             {"openCallOutContent", "closeCallOutContent", "cancelCallOutContent", "valueChanged"})
            platform::addEventListener(&field, type, &field, [this, type] { heard << type; });
    }

    /// Opens the keypad and taps its keys, whose names are parted by blanks.
    void tapKeys(const QString& keys)
    {
        driver.tap("Savings");
        // Empty parts are skipped, so an empty string just opens the keypad.
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts))
            driver.tap(key);
    }

    // Reads the text of the display object, not the value, so formatting and display texts count.
    QString shown() const { return field.valueDisplayObject()->property("text").toString(); }

    NumericPadCallOut& field;
    QStringList heard;
};

} // namespace

class NumericPadCallOutTest : public QObject {
    Q_OBJECT

private slots:
    void confirmsTheTypedNumber_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        const auto row = [](const char* name, const QByteArray& settings, const QString& format,
                            const QString& keys, double value) {
            QTest::newRow(name) << settings << format << keys << value;
        };
        // With this setting the keypad opens with the field's value instead of blank.
        const QByteArray kept = "isCallOutBlankOnOpen: false; ";

        // Leading zeros fall away and Backspace takes the final 1, which leaves 98765432.
        row("no bounds", "", "", "0 0 9 8 7 6 5 4 3 2 1 Backspace", 98765432);
        // The keypad opens blank, so the old 7 is not confirmed. The result is the minimum, 3,
        // whereas the reset row confirms 0 because its bounds allow that.
        row("nothing typed", "value: 7; minimum: 3", "", "", 3);
        row("maximum", "maximum: 50", "", "5 1", 50);
        row("rounded", "isDecimalShown: true", "", "2 . 6", 3);
        // The second point is ignored, so the keys read as 2.126, which rounds to 2.13 at two
        // places.
        row("one point", "isDecimalShown: true; precision: 2", "", "2 . 1 . 2 6", 2.13);
        // A point alone is no number, so the value becomes NaN instead of staying 4.
        row("lone point", "isDecimalShown: true; value: 4", "", ".", qQNaN());
        row("reset", "minimum: -5", "", "4 Reset", 0);
        // The first digit replaces the 12 that was kept, while Backspace in the next row edits it:
        // 12 becomes 1, then 16.
        row("first key replaces", kept + "value: 12", "", "5 6", 56);
        row("backspace edits", kept + "value: 12", "", "Backspace 6", 16);
        // The typed 5 lies above the maximum, so it is brought down to -2.
        row("negative bounds", "minimum: -9; maximum: -2", "", "5", -2);
        row("negative kept", kept + "value: -4", "", "", -4);
        // The keys are read as percent but the bounds apply to the fraction: 50 gives 0.5, and 150
        // gives 1.5, which is held to 1.
        row("percent", "minimum: 0; maximum: 1", PERCENT, "5 0", 0.5);
        row("percent too high", "minimum: 0; maximum: 1", PERCENT, "1 5 0", 1);
        row("percent in thousands", "", PERCENT, "1 5 0 0", 15);
        row("negative percent kept", kept + "value: -0.25", PERCENT, "", -0.25);
    }

    void confirmsTheTypedNumber()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, format);
        QFETCH(QString, keys);
        QFETCH(double, value);
        PadBench bench(settings, format);

        bench.tapKeys(keys + " Done");
        // QCOMPARE takes two NaN values as equal, which the row with the lone point relies on.
        QCOMPARE(bench.field.value(), value);
        QStringList events{"openCallOutContent", "valueChanged", "closeCallOutContent"};
        // Confirming NaN opens and closes the keypad without announcing a new value.
        if (qIsNaN(value))
            events.removeAt(1);
        QCOMPARE(bench.heard, events);
        // The field's name alone remains, so the keypad has left the screen.
        QCOMPARE(bench.driver.names(), {"Savings"});
    }

    /// The field shows a number by its shortest digits, padded with zeros.
    void showsALargeNumberByItsShortestDigits()
    {
        // The number is 2 to the power of 64. The digits 18446744073709552 are enough to identify
        // that double, and three zeros fill the remaining places. The raised maximum leaves room
        // for it.
        PadBench bench("maximum: 1e30; value: 18446744073709551616");
        QCOMPARE(bench.shown(), "18446744073709552000");
    }

    void keepsItsValueOnCancel()
    {
        PadBench bench("value: 12");
        bench.tapKeys("5 Reset");
        // A tap outside the keypad neither closes nor cancels it: Cancel can still be tapped, and
        // one cancel event is heard.
        bench.driver.tapAt({5, 900});
        bench.driver.tap("Cancel");
        QCOMPARE(bench.heard, QStringList({"openCallOutContent", "cancelCallOutContent"}));
        QCOMPARE(bench.shown(), "12");
    }

    void asksForARequiredValue()
    {
        PadBench bench("required: true; isDecimalShown: true");
        QVERIFY(!bench.field.isValid() && bench.driver.sees("Required"));

        bench.tapKeys("");
        // A required field cannot be confirmed while the keypad is blank, whether nothing was
        // typed yet or Backspace removed the last digit.
        QVERIFY(!bench.driver.find("Done")->isEnabled());
        bench.driver.tap("4");
        bench.driver.screenshot("keypad-decimal");
        bench.driver.tap("Backspace");
        QVERIFY(!bench.driver.find("Done")->isEnabled());
        bench.driver.tap("2");
        bench.driver.tap("Done");
        QVERIFY(bench.field.isValid() && !bench.driver.sees("Required"));

        // The base here is the state without a value, so the prompt returns and the display
        // empties.
        bench.field.resetToBase();
        bench.driver.see("Required");
        QCOMPARE(bench.shown(), "");
    }

    void letsADisplayTextWinOverTheValue()
    {
        PadBench bench;
        bench.field.setValueDisplayText("Plenty");
        // A value set after the display text still does not replace it.
        bench.field.setValue(9);
        bench.driver.frame();
        QCOMPARE(bench.shown(), "Plenty");

        // The text "NaN" blanks the display; it is not shown literally, nor does the 9 appear.
        bench.field.setValueDisplayText("NaN");
        bench.driver.frame();
        QCOMPARE(bench.shown(), "");
    }

    void takesItsTextsFromABundleInItsNextCommit()
    {
        PadBench bench;
        platform::runtime().resources().addResourceBundle(
            {"en_US", "pad", {{"savings", "Your savings"}}});
        // A name is set first so that the effect of a key absent from the bundle can be seen: the
        // name becomes empty.
        bench.field.accessibleName = "Savings field";
        bench.field.setBundlePropertiesChain("title=savings;accessibleName=missing");
        bench.field.setBundleName("pad");
        // Setting the bundle changes nothing yet; the texts are looked up in the next frame.
        QCOMPARE(bench.field.title(), "Savings");

        bench.driver.frame();
        QCOMPARE(bench.field.title(), "Your savings");
        QCOMPARE(bench.field.accessibleName, "");
        const auto* keypad =
            qobject_cast<NumericPadCallOutContent*>(bench.field.skinPart("callOutContent"));
        // The keypad's title follows the field's, even though it has not been opened here.
        QCOMPARE(keypad->title(), "Your savings");
    }

    void worksByKeyboardAndByFinger()
    {
        PadBench bench;
        bench.driver.tabTo("Savings");
        bench.driver.press(Qt::Key_Space);
        // The point and the letter are ignored as this field takes no decimals, which leaves 425.
        // Backspace makes it 42 and Return confirms it.
        bench.driver.type("4.x25");
        bench.driver.screenshot("keypad");
        bench.driver.press(Qt::Key_Backspace);
        bench.driver.press(Qt::Key_Return);
        QCOMPARE(bench.shown(), "42");
        QCOMPARE(bench.driver.focused(), "Savings");

        const QPointF center = support::Driver::centerOf(bench.field);
        // A drag that ends where it began is a tap by finger.
        bench.driver.dragByFinger(center, center);
        bench.driver.tap("7");
        bench.driver.press(Qt::Key_Escape);
        QCOMPARE(bench.heard.last(), "cancelCallOutContent");
        QCOMPARE(bench.shown(), "42");
    }

    void opensBesideTheFieldAndInsideTheWindow()
    {
        PadBench bench;
        const auto* callOut = qobject_cast<QQuickItem*>(bench.field.skinPart("callOut"));
        const auto area = [](const QQuickItem& item) {
            return item.mapRectToScene(item.boundingRect());
        };

        bench.driver.resize(support::Driver::LANDSCAPE);
        // The positions lie near two opposite corners, in the middle and at the right edge, so the
        // callout has to choose its side according to the room left.
        for (const QPointF corner :
             {QPointF(0, 60), QPointF(1130, 740), QPointF(600, 380), QPointF(1130, 380)}) {
            bench.field.setPosition(corner);
            bench.tapKeys("");
            QVERIFY(QRectF({}, bench.stage.size()).contains(area(*callOut)));
            QVERIFY(!area(*callOut).intersects(area(bench.field)));
            bench.driver.tap("Cancel");
        }

        bench.field.setPosition({200, 300});
        bench.tapKeys("");
        // The window changes while the callout is open, and the callout must be placed anew,
        // centred at 180.
        bench.driver.resize(support::Driver::PHONE);
        QCOMPARE(area(*callOut).center().x(), 180);

        // Even in a window 300 high the callout fits and its Done key can be reached. Nothing was
        // typed, so 0 is confirmed.
        bench.driver.resize({360, 300});
        QVERIFY(QRectF({}, bench.stage.size()).contains(area(*callOut)));
        bench.driver.tap("Done");
        QCOMPARE(bench.shown(), "0");
    }
};

OSTREL_TEST(NumericPadCallOutTest)
#include "NumericPadCallOutTest.moc"

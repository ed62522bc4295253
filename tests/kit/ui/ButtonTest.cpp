/*
 * Puts a styled button, written as a QML snippet, on a workbench and checks its pictures, its
 * events and its spoken label. ButtonBench builds the snippet and reduces the drawn parts to three
 * strings, so a test can change a state or a style and compare the look at once. The event and
 * speech tests work through keyboard focus instead, and find the button by its label.
 */
#include "kit/ui/components/Button.h"

#include "kit/event/GlobalBaseEvent.h"
#include "kit/ui/KitStyles.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/ResourceManager.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/Workbench.h"

#include <QTest>

using namespace kit;

namespace {

struct ButtonBench : support::Workbench {
    ButtonBench()
        : Workbench({kit::styleSheet()})
    {
    }

    /// Its styles can name three pictures: `plus`, `minus` and `keypad`.
    StyledButton& make(const QByteArray& type, const QByteArray& settings)
    {
        // The settings are pasted in as raw QML behind a finished `label: "Go"; `, so they may be
        // empty or may set the label again by script later.
        return place<StyledButton>("import Ostrel.Kit; " + type + R"( {
            readonly property string plus: "qrc:/qt/qml/Ostrel/Kit/skins/artwork/plus.svg"
            readonly property string minus: "qrc:/qt/qml/Ostrel/Kit/skins/artwork/minus.svg"
            readonly property string keypad: "qrc:/qt/qml/Ostrel/Kit/skins/icons/keypad.svg"
            x: 100; y: 200; label: "Go"; )"
                                   + settings + " }");
    }

    /// The image, the icon and the label's style name.
    QStringList lookOf(const StyledButton& button)
    {
        // Runs a frame first, so callers needn't do so between a change and the comparison.
        driver.frame();
        const auto picture = [&](const char* part) {
            // Cuts the `.svg` off: `plus.svg` gives `plus`. chopped needs at least four
            // characters, so both picture parts must have a source by now.
            return button.skinPart(part)->property("source").toUrl().fileName().chopped(4);
        };
        return {picture("imageDisplay"), picture("iconDisplay"),
                button.skinPart("labelDisplay")->property("styleName").toString()};
    }
};

} // namespace

class ButtonTest : public QObject {
    Q_OBJECT

private slots:
    void takesItsLookFromTheStylesOfItsState_data()
    {
        QTest::addColumn<QByteArray>("type");
        for (const char* type : {"Button", "ImageButton"})
            QTest::newRow(type) << QByteArray(type);
    }

    void takesItsLookFromTheStylesOfItsState()
    {
        QFETCH(QByteArray, type);
        ButtonBench bench;
        StyledButton& button = bench.make(type, R"(ownStyles: ({
            upImage: plus, downImage: minus, upIconImage: minus, downIconImage: keypad,
            downFontStyle: true, imageWidth: 70, imageHeight: 50 }))");
        QCOMPARE(bench.lookOf(button), QStringList({"plus", "minus", ""}));
        QCOMPARE(qobject_cast<QQuickItem*>(button.skinPart("imageDisplay"))->size(),
                 QSizeF(70, 50));

        button.setDown(true);
        QCOMPARE(bench.lookOf(button), QStringList({"minus", "keypad", "downFontStyle"}));
        button.setDown(false);
        // The styles name no font style for the up state, so the label keeps `downFontStyle` after
        // the release while both pictures go back.
        QCOMPARE(bench.lookOf(button), QStringList({"plus", "minus", "downFontStyle"}));

        // The plain `image` style beats `downImage`: the pressed button showed `minus` before and
        // shows `keypad` now.
        button.setStyle("image", button.property("keypad"));
        button.setDown(true);
        QCOMPARE(bench.lookOf(button).first(), "keypad");
    }

    void startsDisabledWithOneImageUntilTheStateHasItsOwn()
    {
        ButtonBench bench;
        StyledButton& button = bench.make("Button", R"(enabled: false
            ownStyles: ({ upImage: plus, disableImage: minus, disabledIconImage: plus }))");
        QCOMPARE(bench.lookOf(button).first(), "minus");

        // `disableImage` only fills in as long as `disabledImage` is unset; once both are there,
        // `disabledImage` wins.
        button.setStyle("disabledImage", button.property("keypad"));
        QCOMPARE(bench.lookOf(button).first(), "keypad");
    }

    void raisesItsOwnEventOnEnterAlone()
    {
        ButtonBench bench;
        StyledButton& button = bench.make("Button", "");
        QStringList heard;
        platform::addEventListener(&bench.application, "sent", &button, [&] { heard << "sent"; });
        platform::addEventListener(&bench.application, "raiseEventInvoked", &button,
                                   [&](GlobalBaseEvent& event) {
                                       heard << "invoked " + event.raisedEventTarget.toString();
                                   });

        // Return without a `raisedEvent` and Space with one must both stay silent, which leaves
        // Return with one as the sole trigger.
        bench.driver.tabTo("Go");
        bench.driver.press(Qt::Key_Return);
        button.setProperty("raisedEvent", "sent");
        bench.driver.press(Qt::Key_Space);
        QCOMPARE(heard, QStringList());

        bench.driver.press(Qt::Key_Return);
        // The order counts: the named event goes out first, then the notice that carries its name.
        QCOMPARE(heard, QStringList({"sent", "invoked sent"}));
    }

    void speaksTheLabelFromItsBundle()
    {
        ButtonBench bench;
        bench.devices.screenReader->active = true;
        platform::runtime().resources().addResourceBundle({"en_US", "Form", {{"send", "Send"}}});
        platform::runtime().resources().update();
        // The first pair names a property that the button lacks; it must not keep the second from
        // setting the label.
        bench.make("Button", "bundleName: 'Form'")
            .setProperty("bundlePropertiesChain", "no.such=send;label=send");
        bench.make("ImageButton", "");

        bench.driver.tabTo("Send");
        bench.driver.tabTo("Go");
        // Focus reached both buttons, but only the one with a bundle was spoken.
        QCOMPARE(bench.devices.screenReader->spoken, QStringList{"Button, Send"});
    }
};

OSTREL_TEST(ButtonTest)
#include "ButtonTest.moc"

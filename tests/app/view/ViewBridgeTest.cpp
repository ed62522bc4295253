/*
 * Checks the information alert that a ViewBridge screen opens, and the look that such screens give
 * to the action bar. The tests go to a screen by its state, set the margin styles on its bridge,
 * and then open the alert with the Information button. Its size is compared with the window less
 * the margins, also after a turn. The last test looks at which skin the shared action bar has
 * after a change of screen.
 */
#include "app/view/components/mobileviewbridge/ViewBridge.h"

#include "platform/ui/navigation/ActionBar.h"
#include "tests/app/RunningApp.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using support::TestDevices;

namespace {

// Settles before it asks for the active view, so the result belongs to the new screen. The cast to
// a reference throws if that view is not a ViewBridge.
app::ViewBridge& showBridge(RunningApp& app, const QString& screen)
{
    app.application.showMappedFSMView("/states/" + screen);
    app.driver.settle();
    return dynamic_cast<app::ViewBridge&>(*app.application.getActiveView());
}

/// Its width, and the most that its height may be.
QSizeF roomOf(const kit::MobileAlert& alert)
{
    return {alert.width(), alert.maximumHeight()};
}

} // namespace

class ViewBridgeTest : public QObject {
    Q_OBJECT

private slots:
    void sizesTheInformationByTheMargins_data()
    {
        QTest::addColumn<QVariant>("sides");
        QTest::addColumn<QVariant>("ends");
        QTest::addColumn<QSizeF>("room");
        // The window is 480 by 800. Margins of 20 and 30 on both sides leave 480 - 40 = 440 and
        // 800 - 60 = 740.
        QTest::newRow("numbers") << QVariant(20) << QVariant(30) << QSizeF(440, 740);
        // Neither a word nor NaN counts as a margin, although NaN is stored as a number, so other
        // measures apply.
        QTest::newRow("no numbers") << QVariant("wide") << QVariant(qQNaN()) << QSizeF(380, 523);
    }

    void sizesTheInformationByTheMargins()
    {
        QFETCH(QVariant, sides);
        QFETCH(QVariant, ends);
        const TestDevices devices;
        RunningApp app(*devices.clock);
        app.driver.resize({480, 800});
        app::ViewBridge& bridge = showBridge(app, "help");
        bridge.setStyle("applicationLRMargin", sides);
        bridge.setStyle("applicationTBMargin", ends);

        app.driver.tap("Information");
        QTEST(roomOf(bridge.helpAlert()), "room");
    }

    void openInformationFollowsATurnExceptInTheGuide_data()
    {
        QTest::addColumn<QSizeF>("room");
        // The margins are 20 and 30 again. After the turn the window is 960 by 600, which leaves
        // 920 by 540.
        QTest::newRow("home") << QSizeF(920, 540);
        QTest::newRow("help") << QSizeF(920, 540);
        // In the guide the alert keeps its size from before the turn: 600 - 40 by 960 - 60.
        QTest::newRow("ostrelVelder") << QSizeF(560, 900);
    }

    void openInformationFollowsATurnExceptInTheGuide()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        app::ViewBridge& bridge = showBridge(app, QTest::currentDataTag());
        bridge.setStyle("applicationLRMargin", 20);
        bridge.setStyle("applicationTBMargin", 30);
        // An alert with Ok may be open on arrival, and it has to go before Information can be
        // tapped.
        if (app.driver.sees("Ok"))
            app.driver.tap("Ok");

        app.driver.tap("Information");
        app.driver.turn();
        QTEST(roomOf(bridge.helpAlert()), "room");
    }

    void informationLeavesWithItsScreen()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        showBridge(app, "help");
        app.driver.tap("Information");

        // The alert must go with the screen that opened it. The new screen's button then has to
        // open its own, here by keyboard.
        showBridge(app, "home");
        QVERIFY(!app.application.popUpLayer().topModal());
        app.driver.tabTo("Information");
        app.driver.press(Qt::Key_Return);
        app.driver.see("About Ostrel Velder");
    }

    void everyScreenButAMessageGivesTheBarItsLook_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("message") << "ActionBarSkin2.qml";
        for (const char* screen : {"help", "ostrelVelder", "benefitProviders"})
            QTest::newRow(screen) << "ActionBarSkin1.qml";
    }

    void everyScreenButAMessageGivesTheBarItsLook()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        // Gives the bar a different look beforehand, which shows who sets it: message leaves
        // ActionBarSkin2 in place, while the other screens put ActionBarSkin1 there.
        showBridge(app, "home").setupActionBarStyle("/states/registration");

        showBridge(app, QTest::currentDataTag());
        const platform::ActionBar& bar = app.application.navigator().actionBar();
        QTEST(bar.getStyle("skinClass").toUrl().fileName(), "skin");
    }
};

OSTREL_TEST(ViewBridgeTest)
#include "ViewBridgeTest.moc"

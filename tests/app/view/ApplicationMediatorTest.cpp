/*
 * Drives a whole running app through notifications and navigation events, and checks the screens,
 * alerts, messages and test actions that result. Each test builds its own TestDevices and then a
 * RunningApp on their clock, optionally with the names of the notifications to be logged. The
 * helpers navigate from the active view, read the current screen from NavigationProxy and put one
 * message into the inbox. The tests then compare what the user sees with what the log heard and
 * what the proxies hold.
 */
#include "app/model/MessageProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/model/vo/MessageVO.h"
#include "kit/event/NavigationEvent.h"
#include "platform/event/EventDispatcher.h"
#include "tests/app/RunningApp.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

#include <QQmlComponent>

using kit::NameValuePairVO;
using support::TestDevices;

namespace {

constexpr auto HIDE_STRIP = "getNewMessageStatusCloseBruteForce";

// The event leaves from the view that is active now. Settling afterwards completes the change of
// screen, so the next call starts from the new view.
void navigate(RunningApp& app, const QString& action)
{
    platform::dispatchEvent(app.application.getActiveView(),
                            kit::NavigationEvent("navigate", true, false, "/actions/" + action));
    app.driver.settle();
}

QString screenOf(const RunningApp& app)
{
    // Takes the part after the last slash, so "/states/home" gives "home".
    return app.facade->proxy<app::NavigationProxy>().state().section('/', -1);
}

// The inbox belongs to the app's facade, so the reference must not be used after the app is gone.
// The tests refer to the message by its id, "7".
app::MessageProxy& inboxWithOneMessage(const RunningApp& app)
{
    auto& inbox = app.facade->proxy<app::MessageProxy>();
    inbox.addMessage(app::MessageVO({.id = "7", .date = QDateTime::currentDateTimeUtc()}));
    return inbox;
}

} // namespace

class ApplicationMediatorTest : public QObject {
    Q_OBJECT

private slots:
    void goesBackOnlyTheWayItCame_data()
    {
        QTest::addColumn<QString>("screen");
        // The row name is the route itself, with a space between screens, and the column holds the
        // screen expected after "back".
        QTest::newRow("message") << "home";
        QTest::newRow("help") << "home";
        QTest::newRow("help helpDetails") << "help";
        QTest::newRow("benefitProviders benefitProvidersDetait") << "benefitProviders";
        // Here "back" changes nothing, as this screen was opened straight from the start. The next
        // row stays on help for a like reason: it was reached from benefitProviders, which is not
        // where help goes back to.
        QTest::newRow("benefitProviders") << "benefitProviders";
        QTest::newRow("benefitProviders help") << "help";
    }

    void goesBackOnlyTheWayItCame()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        // Starting from home, "help helpDetails" navigates to goto/help and then to
        // goto/helpDetails.
        for (const QString& target : QString(QTest::currentDataTag()).split(' '))
            navigate(app, "goto/" + target);
        navigate(app, "back");
        QTEST(screenOf(app), "screen");
    }

    void deletesTheMarkedMessageOnlyOnYes()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock, {HIDE_STRIP});
        const auto& inbox = inboxWithOneMessage(app);
        const auto markAndAnswer = [&](const QString& answer) {
            // The id is marked anew for each round. The log is emptied by takeNames(), so each
            // answer, No included, must send HIDE_STRIP exactly once.
            app.send("updateMessage", NameValuePairVO("deleteIDChange", "7"));
            app.send("showDeletePopup");
            app.driver.see("Confirm Deletion");
            app.driver.see("Do you want to delete this message?");
            app.driver.tap(answer);
            QCOMPARE(app.log.takeNames(), QStringList{HIDE_STRIP});
        };

        markAndAnswer("No");
        QVERIFY(inbox.findMessage("7") && inbox.findMessage("7")->isActive());
        markAndAnswer("Yes");
        QVERIFY(!inbox.findMessage("7"));
        // The only message has been deleted, so the last number given to the badge must be 0.
        QCOMPARE(devices.badge->numbers.last(), 0);
    }

    void deletesTheOpenMessageAndEndsAtHome()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock, {"transitionedHome"});
        const auto& inbox = inboxWithOneMessage(app);
        // This names the open message, not one marked for deletion, so the popup has to fall back
        // on it.
        app.send("updateMessage", NameValuePairVO("messageIDChange", "7"));
        navigate(app, "goto/message");
        QVERIFY(app.log.heard.isEmpty());

        app.send("showDeletePopup");
        app.driver.tap("Yes");
        QVERIFY(!inbox.findMessage("7"));
        QCOMPARE(screenOf(app), "home");
        QCOMPARE(app.log.heard.size(), 1);
    }

    void anAlertThatReplacesTheConfirmationDeletesNothing()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        const auto& inbox = inboxWithOneMessage(app);
        app.send("updateMessage", NameValuePairVO("deleteIDChange", "7"));
        app.send("showDeletePopup");

        // The alert for the new message takes the place of the open confirmation. Its View button
        // must not count as the Yes to the deletion, though "7" is still marked.
        emit devices.push->notificationReceived();
        app.driver.tap("View");
        QVERIFY(inbox.findMessage("7"));
        QVERIFY(!app.application.popUpLayer().topModal());
    }

    void showsWarningsWithOneButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("given text")
            << "showWarningPopup" << QVariant::fromValue(NameValuePairVO("any", "Try again."))
            << "Try again.";
        QTest::newRow("no pair") << "showWarningPopup" << QVariant()
                                 << "Please complete all required fields";
        QTest::newRow("no providers")
            << "showWarningPopupNoBenefitTypes" << QVariant() << "No benefits providers available.";
    }

    void showsWarningsWithOneButton()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, body);
        QFETCH(QString, text);
        const TestDevices devices;
        RunningApp app(*devices.clock);
        // The confirmation is opened first, so that the warning has to replace its title, its text
        // and both of its buttons. Anything left over would show up as an extra name in the list.
        app.send("showDeletePopup");
        app.send(name, body);

        QStringList shown = app.driver.names();
        shown.removeDuplicates();
        QCOMPARE(shown, QStringList({"Ostrel Velder", text, "Ok"}));
    }

    void runsTheDevelopersTestActions_data()
    {
        QTest::addColumn<QString>("sent");
        // The row name is passed on unchanged as the action, so its spacing is part of the input.
        // The column holds the notification's name, a space and its body.
        QTest::newRow("Reset Market  -1") << "updateMarket -1";
        QTest::newRow("Reset Retirement Option -1") << "updateRetirementGroup -1";
        QTest::newRow("select California--San Jose") << "updateMarket 3";
        QTest::newRow("select California--Riverside") << "updateMarket 2";
        // The body is empty, which leaves the space at the end.
        QTest::newRow("Refresh Messages List") << "Refresh Messages List ";
        QTest::newRow("New Message Popup Test") << "getNewMessages alert";
        QTest::newRow("Popup Notifs") << "alert";
        QTest::newRow("Get APNS Info") << "";
    }

    void runsTheDevelopersTestActions()
    {
        const TestDevices devices;
        RunningApp app(
            *devices.clock,
            {"updateMarket", "updateRetirementGroup", "Refresh Messages List", "getNewMessages"});
        app.application.raiseTestActionEvent(QTest::currentDataTag());
        app.driver.settle();

        QString sent;
        // For "New Message Popup Test" this gives "getNewMessages " and the open alert then adds
        // "alert". "Get APNS Info" must send none of the logged names and open no such alert, so
        // its result stays empty.
        for (const platform::Notification& heard : std::as_const(app.log.heard))
            sent += heard.name + ' ' + heard.body.toString();
        if (app.driver.sees("You have a new message."))
            sent += "alert";
        QTEST(sent, "sent");
    }

    void tracesToAnAttachedConsole()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock);
        // The console is created in the app's own engine, and its reset() raises the test action
        // from QML through OstrelVelder.
        QQmlComponent component(&app.stage.engine());
        component.setData(R"(import QtQuick; import Ostrel.App; QtObject {
            property string text: "old"
            function reset() { OstrelVelder.raiseTestActionEvent("Reset test console"); }
        })",
                          {});
        const std::unique_ptr<QObject> console(component.create());
        QVERIFY2(console, qPrintable(component.errorString()));
        app.application.testConsole = console.get();

        QMetaObject::invokeMethod(console.get(), "reset");
        app.send("traceTextToTestOutputControl", "one");
        // The reset replaces the text, so "old" is gone, whereas the trace is added after what is
        // already there.
        QCOMPARE(console->property("text"),
                 "\n>>>>>>>>>>>>>>>>>>>>>>>>>>>>\nRESETTING TEST CONSOLE"
                 "\n<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n"
                 "\n>>>>>>>>>>>>>>>>>>>>>>>>\none\n<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n");
    }
};

OSTREL_TEST(ApplicationMediatorTest)
#include "ApplicationMediatorTest.moc"

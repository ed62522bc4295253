/*
 * Follows the registration for push notifications from the form's request to the token, a
 * placeholder or an error, and on to the server. The tests set up the push service in TestDevices,
 * send SUBMIT, and then emit the service's signals by hand. The log shows what the rest of the app
 * is told: the token, a placeholder, or a change of the busy indicator. The service's state at
 * start counts as well, so tests that depend on it prepare the devices or the stored record before
 * they build the RunningApp.
 */
#include "app/model/RegistrationProxy.h"
#include "tests/app/RunningApp.h"
#include "tests/app/model/ModelFixture.h"
#include "tests/support/TestRegistry.h"

using support::ModelFixture;
using support::TestDevices;

namespace {

constexpr auto SUBMIT = "notificationServicesRegistration";
constexpr auto GOT_TOKEN = "notificationServicesRegistered";
constexpr auto GOT_PLACEHOLDER = "notificationServicesRegisteredNotifOff";
constexpr auto BUSY = "showBusyIndicator";

// A registration made while push was off. It is written to storage before the app starts, and all
// but the id and isEnabled must come back unchanged in the new request.
constexpr auto REGISTERED_WITH_PUSH_OFF = R"({"registrationId": "old", "isEnabled": false,
    "employeeId": "KLM4821", "monthOfBirth": 4, "yearOfBirth": 1985, "zipCode": "37203",
    "hasDisplayedWelcomeMsg": true})";

// Goes by the latest BUSY notification, so the app must have been built with BUSY among its logged
// names.
bool isBusy(const RunningApp& app)
{
    return app.log.lastBody(BUSY).toBool();
}

} // namespace

class PushClientTest : public QObject {
    Q_OBJECT

private slots:
    void asksForATokenUnderTheEnvironmentsSender_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::newRow("dev") << "111";
        // Of the two ids for prod, the one ending in Tab is expected.
        QTest::newRow("prod") << "333";
    }

    void asksForATokenUnderTheEnvironmentsSender()
    {
        platform::Settings settings({{"app/env", QTest::currentDataTag()},
                                     {"push/devProjectId", "111"},
                                     {"push/prodProjectId", "222"},
                                     {"push/prodProjectIdTab", "333"}});
        const TestDevices devices(settings);
        RunningApp app(*devices.clock, {BUSY, GOT_TOKEN});

        app.send(SUBMIT);
        // Joining the list also shows that the service was asked just once: two requests would
        // give "333 333".
        QTEST(devices.push->senders.join(' '), "sender");
        QVERIFY(isBusy(app));
        // The record must be in storage already, before a token or an error has come.
        const auto record = devices.storage->read(ModelFixture::REGISTRATION_FILE);
        QVERIFY(support::jsonObject(*record)["hasRequestedPermissionsOnce"].toBool());

        // A second try must not have the token handed over twice.
        app.send(SUBMIT);
        // Empties the log, so that only what follows the token is counted. BUSY may be logged too,
        // which is why GOT_TOKEN is counted by name.
        app.log.takeNames();
        emit devices.push->registered("token");
        QCOMPARE(app.log.takeNames().count(GOT_TOKEN), 1);
        QCOMPARE(app.log.lastBody(GOT_TOKEN), "token");
    }

    void handsTheFormAPlaceholderWithoutPush_data()
    {
        QTest::addColumn<bool>("isSupported");
        QTest::addColumn<bool>("hasAsked");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("never asked") << true << false << "** Not Registered Yet With APNS **";
        QTest::newRow("switched off") << true << true << "**Edx Nkxuxumocb Lxk Albn XWJ**";
        QTest::newRow("not supported")
            << false << false << "**Not running on a device that supports push notifs**";
    }

    void handsTheFormAPlaceholderWithoutPush()
    {
        QFETCH(bool, isSupported);
        QFETCH(bool, hasAsked);
        const TestDevices devices;
        RunningApp app(*devices.clock, {GOT_PLACEHOLDER});
        devices.push->supported = isSupported;
        devices.push->enabled = false;
        app.facade->proxy<app::RegistrationProxy>().setHasRequestedPermissionsOnce(hasAsked);

        app.send(SUBMIT);
        // BUSY is not logged in this test, so it does not add to the two placeholders counted
        // below.
        app.send(BUSY, false);
        QTEST(app.log.lastBody(GOT_PLACEHOLDER).toString(), "placeholder");
        QCOMPARE(app.driver.sees("Please Note"), !isSupported);
        QVERIFY(devices.push->senders.isEmpty());

        // Changing the support after the first answer must make no difference. In "never asked",
        // for example, the device now lacks push, yet the same placeholder is sent again.
        devices.push->supported = !isSupported;
        app.send(SUBMIT);
        QCOMPARE(app.log.heard.size(), 2);
        QTEST(app.log.lastBody(GOT_PLACEHOLDER).toString(), "placeholder");
    }

    void freesTheScreenWhenNoTokenComes()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock, {BUSY});

        app.send(SUBMIT);
        // There are three ways to fail: a broken stream, a refusal by the service, and a failure
        // set up before the request. Each must end the busy state, and the last two must also show
        // their reason.
        emit devices.push->errorOccurred();
        QVERIFY(!isBusy(app));

        app.send(SUBMIT);
        emit devices.push->registrationFailed("Refused.");
        QVERIFY(!isBusy(app));
        app.driver.see("There was a problem registering the app: Refused.");
        app.driver.tap("Ok");

        devices.push->immediateFailure = "No storage.";
        app.send(SUBMIT);
        QVERIFY(!isBusy(app));
        app.driver.see("There was a problem registering the app: No storage.");
    }

    void aStreamThatBreaksOffLeavesAnotherBusyIndicatorUp()
    {
        const TestDevices devices;
        RunningApp app(*devices.clock, {BUSY});
        // As the device registration does, once it has its token.
        app.send(BUSY, true);
        // No token has been asked for through SUBMIT, so the indicator belongs to someone else.
        // The log must keep its single entry, with no false after it.
        emit devices.push->errorOccurred();
        app.driver.settle();
        QCOMPARE(app.log.heard.size(), 1);
        QVERIFY(isBusy(app));
    }

    void notesAtStartThatPushIsOffAndReportsNoAnswer()
    {
        const TestDevices devices;
        // Must be set before the app is built, because the notice is given at the start.
        devices.push->enabled = false;
        RunningApp app(*devices.clock, {"getNewMessageStatusCloseBruteForce"});

        app.driver.seeText("Push notifications are currently disabled for this app");
        app.driver.screenshot("push-off");
        app.driver.tap("Ok");
        app.driver.seeNo("Please Note");
        QVERIFY(app.log.heard.isEmpty());
    }

    void registersAgainOnceWhenPushHasBeenSwitchedOn()
    {
        TestDevices devices(ModelFixture::defaultSettings());
        QVERIFY(devices.storage->write(ModelFixture::REGISTRATION_FILE, REGISTERED_WITH_PUSH_OFF));
        {
            RunningApp app(*devices.clock, {BUSY, GOT_TOKEN});
            // No form has been sent: the stored record and the push service being on are enough to
            // start a registration.
            QVERIFY(isBusy(app));
            app.driver.screenshot("busy");
            devices.http->respond(200, R"({"Messages": []})");

            emit devices.push->registered("new");
            // The new id and isEnabled replace the stored values, and the rest comes from the
            // record. The form must not be handed this token, hence the check for GOT_TOKEN below.
            const QJsonObject request = support::jsonObject(devices.http->requests.last().body);
            QCOMPARE(request["RegistrationID"], "new");
            QCOMPARE(request["isEnabled"], true);
            QCOMPARE(request["EmployeeID"], "KLM4821");
            QCOMPARE(request["MonthOfBirth"], 4);
            QCOMPARE(request["YearOfBirth"], 1985);
            QCOMPARE(request["ZipCode"], "37203");
            QCOMPARE(request["Platform"], "LINUXtab");
            QVERIFY(!app.log.takeNames().contains(GOT_TOKEN));
            devices.http->respond(200, R"({"StatusCode": "Success"})");
            QVERIFY(!isBusy(app));
        }

        // The first app has ended with its block, so this start depends on what it stored. A
        // successful registration must not be repeated, so BUSY stays unheard.
        devices.restart(ModelFixture::defaultSettings());
        const RunningApp app(*devices.clock, {BUSY});
        QVERIFY(app.log.heard.isEmpty());
        QCOMPARE(devices.push->senders.size(), 1);
    }
};

OSTREL_TEST(PushClientTest)
#include "PushClientTest.moc"

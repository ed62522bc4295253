/*
 * Checks how the user proxy logs in and out, registers, resets passwords, and fetches and deletes
 * profiles, over HTTP as well as over the page bridge. A test starts an operation by a
 * notification or a direct call, plays the service or the page with a scripted reply, then
 * compares the notifications and the user's state. HTTP replies go to the oldest open request;
 * after becomeMobile the operations go over the bridge, which needs openPage first. Slots ending
 * in _data hold the rows for the slot of the same name.
 */
#include "kit/vo/LoginVO.h"
#include "kit/vo/RegisterVO.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace platform;
using namespace support;

namespace {

using N = Notifications;

constexpr auto LOGGED_IN = "<r><LoginSuccess>true</LoginSuccess></r>";
// Serves both as the answer to a profile fetch and, in the initial fetch, as the sign that the
// user is logged in already.
constexpr auto PROFILES = "<r><ProfileNames><ProfileName>A</ProfileName>"
                          "<ProfileName>B</ProfileName></ProfileNames></r>";

/// Leaves the user logged in, with the profiles A and B, of which A is current.
void signIn(CalculatorApp& app)
{
    // The state is set directly, without a request or a notification, so the first reply and the
    // first notification in a test belong to the operation under test.
    app.user().vo().setIsLoggedIn(true);
    app.user().profiles()->setItems({"A", "B"});
    app.user().setProfileID("A");
}

} // namespace

class UserProxyTest : public QObject {
    Q_OBJECT

private slots:
    void loginFetchesTheProfilesAndResumesOnce()
    {
        CalculatorApp app;
        app.facade.sendNotification(N::LOGIN, LoginVO{"u", "p", app.RESUME});
        // The first reply completes the login, which asks for the profiles; the second reply
        // answers that fetch. RESUME is sent between the two, before the profiles are reported.
        app.devices.http->respond(200, LOGGED_IN);
        app.devices.http->respond(200, PROFILES);
        QCOMPARE(app.takeHeard(),
                 QStringList({N::LOGIN_COMPLETED, N::USERINFO_RETRIEVE, app.RESUME,
                              N::USERINFO_RETRIEVED}));

        const auto item = [](const char* label, const char* data) {
            return QVariantMap{{"label", label}, {"data", data}};
        };
        QCOMPARE(app.user().vo().getProfilesProvider(),
                 QVariantList({item("A", "A"), item("B", "B"), item("Save as*", "saveas")}));

        app.facade.sendNotification(N::REGISTER, RegisterVO{"u", "p", "e"});
        app.devices.http->respond(200, "<r><RegistrationSuccess>true</RegistrationSuccess></r>");
        // RESUME is missing here: the notification given with the login was used up by it.
        QCOMPARE(app.takeHeard(), QStringList({N::REGISTER_COMPLETED, N::USERINFO_RETRIEVE}));
    }

    void refusedLoginClearsTheUser_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("text");

        // Only the exact text "true" in an element without a namespace counts as success, so this
        // row and the next are refused; the second has no ErrorMessage, which leaves the text
        // empty.
        QTest::newRow("not exactly true")
            << 200 << "<r><LoginSuccess>True</LoginSuccess><ErrorMessage>No.</ErrorMessage></r>"
            << "No.";
        QTest::newRow("in a namespace")
            << 200 << "<r xmlns='urn:x'><LoginSuccess>true</LoginSuccess></r>"
            << "";
        QTest::newRow("empty") << 200 << ""
                               << "Empty result.";
        // The status is judged before the body: a reply that says true is still refused with 500,
        // and its body goes into the text behind a carriage return.
        QTest::newRow("status") << 500 << LOGGED_IN << QString("Status code: 500\r") + LOGGED_IN;
        QTest::newRow("cut short") << 200 << "<r><LoginSuccess>true</LoginSuccess>"
                                   << "The text is not well-formed XML. Premature end of document.";
    }

    void refusedLoginClearsTheUser()
    {
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(QString, text);

        CalculatorApp app;
        signIn(app);
        app.user().login("u", "p", app.RESUME);
        app.devices.http->respond(status, reply.toUtf8());

        QCOMPARE(app.takeHeard(), QStringList{"LOGIN_FAILED: " + text});
        QVERIFY(!app.user().isLoggedIn());
        QVERIFY(!app.user().isProfileLoaded());
        QCOMPARE(app.user().profiles()->count(), 0);
    }

    void faultOrEmptyLogoutLeavesTheUserAsItWas()
    {
        CalculatorApp app;
        signIn(app);
        app.user().login("u", "p");
        app.devices.http->fail({HttpFault::CONNECTION, "Down."});
        // The fault has already ended the login, so the level of 1 is that of the logout alone. An
        // empty 200 then fails the logout with the user still logged in, whereas an empty login
        // reply clears the user.
        app.user().logout();
        QCOMPARE(app.busyLevel(), 1);
        app.devices.http->respond(200);

        QCOMPARE(app.takeHeard(),
                 QStringList({"LOGIN_FAILED: Down.", "LOGOUT_FAILED: Empty result."}));
        QVERIFY(app.user().isLoggedIn());
        QCOMPARE(app.busyLevel(), 0);
    }

    void logoutAndDeletionTakeAnyReply_data()
    {
        QTest::addColumn<bool>("overBridge");
        QTest::addColumn<bool>("isLogout");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("logout, HTTP") << false << true << "OK" << N::LOGOUT_COMPLETED;
        QTest::newRow("logout, bridge") << true << true << "true" << N::LOGOUT_COMPLETED;
        QTest::newRow("deletion, HTTP") << false << false << "OK"
                                        << "USERINFO_DELETED: B";
        QTest::newRow("deletion, bridge") << true << false << "<r><unclosed></r>"
                                          << "USERINFO_DELETED: B";
    }

    void logoutAndDeletionTakeAnyReply()
    {
        QFETCH(bool, overBridge);
        QFETCH(bool, isLogout);
        QFETCH(QString, reply);

        CalculatorApp app;
        signIn(app);
        if (overBridge) {
            app.becomeMobile();
            app.openPage();
        }
        isLogout ? app.user().logout() : app.user().deleteUserInfo("B");
        if (overBridge) {
            const QString callback =
                isLogout ? "jsHandleLogoutResult" : "jsHandleDeleteUserInfoResult";
            app.sendFromPage(callback, {"success", reply});
        } else {
            app.devices.http->respond(200, reply.toUtf8());
        }

        // A deletion is followed by further notifications, so just the first is compared; value(0)
        // yields an empty string if nothing was heard, which fails the row instead of asserting.
        QTEST(app.takeHeard().value(0), "outcome");
        QCOMPARE(app.user().isLoggedIn(), !isLogout);
        QCOMPARE(app.busyLevel(), 0);
    }

    void initialFetchLogsInOnlyOnAWellFormedReply()
    {
        CalculatorApp app;
        app.user().initUserInfo();
        // Plain text, an empty reply and HTML with an open br are not well-formed XML; they pass
        // in silence, with neither a login nor a failure.
        app.devices.http->respond(200, "Please log in");
        app.becomeMobile();
        app.openPage();
        app.user().initUserInfo();
        for (const char* reply : {"", "<html><br></html>"})
            app.sendFromPage("jsHandleInitUserInfoResult", {"success", reply});
        QVERIFY(app.takeHeard().isEmpty());
        QVERIFY(!app.user().isLoggedIn());

        // The callback registered by the one initUserInfo over the bridge is still there after two
        // rejected replies. The profile names arrive with this reply, so no USERINFO_RETRIEVE
        // follows the login.
        app.sendFromPage("jsHandleInitUserInfoResult", {"success", PROFILES});
        QCOMPARE(app.takeHeard(), QStringList({N::LOGIN_COMPLETED, N::USERINFO_RETRIEVED}));
        QVERIFY(app.user().isLoggedIn());
    }

    void reportsThePasswordReset()
    {
        CalculatorApp app;
        app.user().passwordReset("u", true);
        app.user().passwordReset("u", true);
        app.devices.http->respond(200, "<r><ResetSuccess>true</ResetSuccess></r>");
        app.devices.http->respond(200, "<r><ErrorMessage>Unknown.</ErrorMessage></r>");
        QCOMPARE(app.takeHeard(),
                 QStringList({N::PASSWORD_RESET_COMPLETED, "PASSWORD_RESET_FAILED: Unknown."}));
    }

    void deletionNamesTheDeletedProfileAndStartsAfresh()
    {
        CalculatorApp app;
        signIn(app);
        app.facade.sendNotification(N::USERINFO_DELETE, 7);
        QCOMPARE(app.lastRequest(), "POST /DeleteUserInput/0?profile=7&appVer=0");
        app.facade.sendNotification(N::USERINFO_DELETE, "B");

        // The 404 answers the deletion of 7, the older request, and leaves A current. The 200
        // answers that of B; afterwards no profile is loaded, although the deleted one was not the
        // current one.
        app.devices.http->respond(404);
        QCOMPARE(app.user().profileID(), "A");
        app.devices.http->respond(200);
        QCOMPARE(app.takeHeard(),
                 QStringList({"USERINFO_DELETE_FAILED: Status code: 404\r", "USERINFO_DELETED: B",
                              N::USERINFO_RETRIEVE, N::INITIALISE}));
        QVERIFY(!app.user().isProfileLoaded());
    }

    void deletionOverTheBridgeIsNotTakenByTheCalculator()
    {
        CalculatorApp app("<serviceType>remote</serviceType>");
        app.becomeMobile();
        app.openPage();
        app.user().getUserInfo();
        app.calculator().getUserData("A");

        app.user().deleteUserInfo("A");
        app.user().deleteUserInfo("B");
        app.sendFromPage("jsHandleDeleteUserInfoFault", {"error", "Locked.", QJsonValue()});
        app.sendFromPage("jsHandleDeleteUserInfoResult", {"success", ""});
        QCOMPARE(app.takeHeard().mid(0, 2),
                 QStringList({"USERINFO_DELETE_FAILED: Locked.", "USERINFO_DELETED: B"}));
    }

    void bridgeDeletionIsAnsweredToTheProxyThatAsked()
    {
        CalculatorApp app("<serviceType>remote</serviceType>");
        app.becomeMobile();
        app.openPage();
        // USERINFO_DELETED tells by its body which proxy took the answer: the user proxy names the
        // profile, the calculator does not.
        const auto answer = [&] {
            app.sendFromPage("jsHandleDeleteUserInfoResult", {"success", ""});
            return app.takeHeard().mid(0, 2);
        };

        // Each proxy registers both names before it deletes, after the other one has asked.
        app.calculator().deleteUserInfo("A");
        app.user().deleteUserInfo("B");
        // Just the calculator's deletion is counted: the level falls to 0 with its answer, while
        // the deletion of B is still open.
        QCOMPARE(app.busyLevel(), 1);
        QCOMPARE(answer(), QStringList{N::USERINFO_DELETED});
        QCOMPARE(app.busyLevel(), 0);
        QCOMPARE(answer(), QStringList({"USERINFO_DELETED: B", N::USERINFO_RETRIEVE}));

        app.user().deleteUserInfo("C");
        app.calculator().deleteUserInfo("D");
        // With the order of asking turned round, the order of the answers turns too: neither proxy
        // is preferred, and the older question is answered first.
        QCOMPARE(answer(), QStringList({"USERINFO_DELETED: C", N::USERINFO_RETRIEVE}));
        QCOMPARE(answer(), QStringList{N::USERINFO_DELETED});
    }

    void registersItsCallbacksWithEachBridgeThatLacksThem()
    {
        CalculatorApp app;
        app.becomeMobile();
        // Without a page there is no bridge to call, and login throws; the level has to be back at
        // 0, or the application would look busy for good.
        QVERIFY_THROWS_EXCEPTION(Error, app.user().login("u", "p"));
        QCOMPARE(app.busyLevel(), 0);

        // openPage brings a bridge without the callbacks. If the proxy remembered having
        // registered instead of asking the bridge, the second round would hear nothing.
        for (int page = 0; page < 2; ++page) {
            app.openPage();
            app.user().login("u", "p");
            QCOMPARE(app.busyLevel(), 1);
            app.sendFromPage("jsHandleLoginResult", {"success", LOGGED_IN});
            QCOMPARE(app.takeHeard(), QStringList({N::LOGIN_COMPLETED, N::USERINFO_RETRIEVE}));
        }
    }

    void operationWithoutAClientFails()
    {
        CalculatorApp app("<service>local</service>");
        app.user().logout();
        app.user().initUserInfo();
        app.configure({});
        app.becomeMobile();
        app.user().passwordReset("u", false);
        runDeferredCalls();

        // Three calls give two failures: initUserInfo stays silent when it has no client.
        QCOMPARE(app.log.takeNames(), QStringList({N::LOGOUT_FAILED, N::PASSWORD_RESET_FAILED}));
        QVERIFY(app.devices.http->requests.isEmpty());
        QCOMPARE(app.busyLevel(), 0);
    }

    void currentProfileFollowsTheSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("fetchesNames");

        // A is current at first. A listed name becomes current and stays so even when saving it
        // fails; a new name becomes current once saved, and its failure leaves no current profile
        // rather than A again. The names are fetched anew just for a new one that was saved.
        QTest::newRow("listed, saved") << "B" << 200 << "B" << false;
        QTest::newRow("listed, failed") << "B" << 500 << "B" << false;
        QTest::newRow("new, saved") << "C" << 200 << "C" << true;
        QTest::newRow("new, failed") << "C" << 500 << "" << false;
    }

    void currentProfileFollowsTheSave()
    {
        QFETCH(QString, name);
        QFETCH(int, status);

        CalculatorApp app("<serviceType>remote</serviceType>");
        signIn(app);
        app.facade.sendNotification(N::USERDATA_SAVE, name);
        app.devices.http->respond(status);
        QTEST(app.user().profileID(), "current");
        QTEST(app.takeHeard().contains(N::USERINFO_RETRIEVE), "fetchesNames");
    }

    void commandWithoutItsProxyOrBodyDoesNothing()
    {
        CalculatorApp app("<serviceType>remote</serviceType>");
        // This facade has the commands but none of the proxies that they work on.
        CalculatorFacade bare;
        for (const char* name :
             {N::LOGIN, N::REGISTER, N::USERDATA_RETRIEVE, N::USERDATA_SAVE, N::USERINFO_DELETE}) {
            app.facade.sendNotification(name);
            bare.sendNotification(name, LoginVO());
        }
        for (const char* name :
             {N::LOGOUT, N::INITIALISE, N::USERDATA_RETRIEVE_FAILED, N::USERINFO_RETRIEVE,
              N::USERDATA_SAVED, N::USERDATA_SAVE_FAILED, N::LIST_SAVE}) {
            // Shows that the command exists, so that sending it tests the missing proxy and not a
            // missing command.
            QVERIFY(bare.hasCommand(name));
            bare.sendNotification(name);
        }
        QVERIFY(app.devices.http->requests.isEmpty());
    }
};

OSTREL_TEST(UserProxyTest)
#include "UserProxyTest.moc"

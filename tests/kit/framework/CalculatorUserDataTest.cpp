/*
 * Exercises the calculator's remote operations (calculating, and retrieving, saving and deleting
 * user data) and checks the notifications heard, the requests sent and the busy level. Two tests
 * talk to a CalculatorServer over TLS; where the others reach HTTP, the test itself plays the
 * service with respond and fail, which go to the oldest open request. takeHeard empties the record
 * as it returns it, so a comparison covers what came since the previous one.
 */
#include "tests/calculator/AccountRoad.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/calculator/CalculatorServer.h"
#include "tests/support/TestRegistry.h"

#include <QProcess>

using namespace kit;
using namespace platform;
using namespace support;

namespace {

using N = Notifications;

const QString REMOTE = "<serviceType>remote</serviceType>";
// The letter ü and the blank are there for the signature: in the signed address the query has to
// read plan=%C3%BC%201.
const QString ENDPOINTS =
    "<serviceEndpoints><calculate>/calculate?plan=ü 1</calculate></serviceEndpoints>";
const QString BUSY = "toggleServiceBusyIndicator: true";
const QString IDLE = "toggleServiceBusyIndicator: false";

// Computes the expected signature with the openssl program, apart from the code under test: an
// HMAC with SHA-256 over the text, taken as 32 raw bytes and then put into Base64. Needs openssl
// on the path; if it cannot start, the result is empty and the comparison fails.
QByteArray opensslSignature(const QByteArray& text, const QString& key)
{
    QProcess openssl;
    openssl.start("openssl", {"dgst", "-sha256", "-hmac", key, "-binary"});
    openssl.write(text);
    // openssl computes the digest at the end of its input; with the channel left open,
    // waitForFinished would wait out its 30 seconds.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return openssl.readAllStandardOutput().toBase64();
}

void giveThreeActions(CalculatorApp& app)
{
    for (const char* header : {"first", "second", "third"})
        app.calculator().vo.userList()->append({.actionHeader = header});
}

} // namespace

class CalculatorUserDataTest : public QObject {
    Q_OBJECT

private slots:
    void accountRoadRunsAgainstARealServer()
    {
        CalculatorServer server(CalculatorServer::Transport::Tls);
        CalculatorApp app({}, server.settings(), TestDevices::Reach::Loopback);
        walkAccountRoad(app, server);
        QVERIFY(server.profiles["Plan"].contains(
            R"(<xmlUserResult xmlns=""><v name="vo"><value id="-1"><vars><v name="balance">)"));
    }

    void serverCanVerifyTheCalculateRequest()
    {
        CalculatorServer server(CalculatorServer::Transport::Tls);
        server.documents["/calculate"] = "1250.5";
        const QString origin = server.http().url("");
        CalculatorApp app("<apiBaseURL>" + origin + "</apiBaseURL>" + ENDPOINTS, server.settings(),
                          TestDevices::Reach::Loopback);
        runtime().settings().set("kit/clientKey", "plain key");

        app.calculator().recalculate();
        // The answer comes over a real connection through the event loop, so the test polls until
        // the second notification is there. Calling takeHeard in the condition would drop the
        // first one.
        QTRY_COMPARE_WITH_TIMEOUT(app.log.heard.size(), 2, 60'000);
        QCOMPARE(app.takeHeard(), QStringList({BUSY, IDLE}));
        QCOMPARE(app.calculator().vo.balance, 1250.5);

        const tools::Request request = server.http().requests().first();
        const QString address =
            origin + request.path + '?' + request.query.toString(QUrl::FullyEncoded);
        // The signed text is the method, the full address, the content type and the date joined
        // without separators, rebuilt here from what the server received. A header or query
        // altered between signing and arrival would give a different signature.
        const QByteArray canonical = request.method + address.toUtf8()
            + request.headers["content-type"] + request.headers["x-bv-date"];
        QCOMPARE(request.headers["x-bv-signature"], opensslSignature(canonical, "plain key"));
        QCOMPARE(request.headers["x-bv-date"], "Thu, 5 Jul 2012 09:03:07 GMT");
        QCOMPARE(request.body, R"({"age":0})");
    }

    // After an error status and after a fault the order is the same: busy, error, idle. The
    // indicator goes off once the error has been reported.
    void failedCalculationEndsTheBusyIndicator()
    {
        CalculatorApp app(ENDPOINTS);
        app.calculator().recalculate();
        app.devices.http->respond(400, "Too old.");
        app.calculator().recalculate();
        app.devices.http->fail({HttpFault::SECURITY, "Untrusted."});

        QCOMPARE(
            app.takeHeard(),
            QStringList({BUSY,
                         "retrieveCalculateDataFailed: Calculate failed.\n\nThe service answered "
                         "with status 400.\n\nRetrieved error response data: \nToo old.",
                         IDLE, BUSY,
                         "retrieveCalculateDataSecurityFailed: Calculate service failed. "
                         "Security issue exists. Untrusted.",
                         IDLE}));
    }

    void retrievedInputIsAppliedOrItsFailureReported()
    {
        CalculatorApp app(REMOTE);
        app.calculator().getUserData("A");
        app.devices.http->respond(200, R"({"age": 61})");
        QCOMPARE(app.takeHeard(),
                 QStringList({N::UPDATED, SampleProxy::RULES, SampleProxy::NAVIGATION,
                              N::USERDATA_RETRIEVED}));
        QCOMPARE(app.calculator().vo.age, 61);

        app.configure(REMOTE + "<serviceResponseDataType>xml</serviceResponseDataType>");
        app.calculator().getUserData("A");
        app.devices.http->respond(200);
        // One empty XML reply gives two failure notifications, one for the missing text and one
        // for the missing element, yet the busy level below is back at exactly 0.
        QCOMPARE(app.takeHeard(),
                 QStringList({"USERDATA_RETRIEVE_FAILED: Empty result.",
                              "USERDATA_RETRIEVE_FAILED: User input element not found."}));
        QCOMPARE(app.busyLevel(), 0);
    }

    void onlyStatus200SavesOrDeletes()
    {
        CalculatorApp app(REMOTE);
        app.calculator().saveUserData("A");
        for (int count = 0; count < 3; ++count)
            app.calculator().deleteUserInfo("A");
        QCOMPARE(app.busyLevel(), 4);

        // Requests are answered in the order sent: the save and the first deletion get 202 and
        // fail, although 202 is a success code in HTTP; the second deletion gets 200 and succeeds,
        // and the third meets the fault.
        for (const int status : {202, 202, 200})
            app.devices.http->respond(status);
        app.devices.http->fail({HttpFault::CONNECTION, "Down."});
        QCOMPARE(
            app.takeHeard(),
            QStringList({"USERDATA_SAVE_FAILED: Failed to save user data.",
                         "USERINFO_DELETE_FAILED: Failed to delete user data.", N::USERINFO_DELETED,
                         "USERINFO_DELETE_FAILED: Failed to delete user data. Down."}));
        QCOMPARE(app.busyLevel(), 0);
    }

    void savesTheActionListOneItemAtATime()
    {
        CalculatorApp app(REMOTE);
        const auto& requests = app.devices.http->requests;
        app.facade.sendNotification(N::LIST_SAVE);
        QVERIFY(requests.isEmpty());

        giveThreeActions(app);
        app.facade.sendNotification(N::LIST_SAVE);
        app.devices.http->respond(200);
        app.devices.http->respond(202);
        QCOMPARE(app.takeHeard(), QStringList{"LIST_SAVE_FAILED: Failed to save user list."});
        // "first" was saved and "second" refused, which ended the save: "third" was not requested.
        QCOMPARE(requests.size(), 2);

        // The answer to the first of two saves must not move the second one on.
        app.facade.sendNotification(N::LIST_SAVE);
        app.facade.sendNotification(N::LIST_SAVE);
        // Requests three and four are open here, both for "first". This answers the third, of the
        // superseded save; last() stays the fourth, from which the loop walks the list, one
        // request per answer, up to the sixth.
        app.devices.http->respond(200);
        for (const char* header : {"first", "second", "third"}) {
            QVERIFY(requests.last().body.contains(header));
            QVERIFY(app.takeHeard().isEmpty());
            app.devices.http->respond(200);
        }
        QCOMPARE(app.takeHeard(), QStringList{N::LIST_SAVED});
    }

    void localClientNeverAnswersAndShowsNoBusyCursor()
    {
        CalculatorApp app({}, Settings());
        giveThreeActions(app);
        for (const char* name : {N::USERDATA_SAVE, N::USERDATA_RETRIEVE, N::LIST_SAVE})
            app.facade.sendNotification(name, "A");
        app.calculator().deleteUserInfo("A");
        // Anything that the client had put off would be heard now, so the empty record means that
        // no answer is on its way. The profile becomes current all the same.
        runDeferredCalls();

        QVERIFY(app.takeHeard().isEmpty());
        QCOMPARE(app.busyLevel(), 0);
        QCOMPARE(app.user().profileID(), "A");
    }

    void operationWithoutAClientFails()
    {
        CalculatorApp app;
        app.becomeMobile();
        app.facade.sendNotification(N::USERDATA_RETRIEVE, "A");
        app.calculator().saveUserData("A");
        app.calculator().deleteUserInfo("A");
        app.configure(REMOTE + ENDPOINTS);
        QVERIFY(!app.user().isProfileLoaded());

        giveThreeActions(app);
        app.calculator().saveUserList();
        app.calculator().recalculate();
        runDeferredCalls();
        // LIST_SAVE_FAILED follows the indicator that recalculate switches on, though saveUserList
        // was called earlier: failures for want of a client arrive with the deferred calls.
        QCOMPARE(app.log.takeNames(),
                 QStringList({N::USERDATA_RETRIEVE_FAILED, N::USERDATA_SAVE_FAILED,
                              N::USERINFO_DELETE_FAILED, N::TOGGLE_SERVICE_BUSY_INDICATOR,
                              N::LIST_SAVE_FAILED, N::RETRIEVE_CALCULATE_DATA_FAILED,
                              N::TOGGLE_SERVICE_BUSY_INDICATOR}));
        QCOMPARE(app.busyLevel(), 0);
    }
};

OSTREL_TEST(CalculatorUserDataTest)
#include "CalculatorUserDataTest.moc"

#include "platform/core/Error.h"
#include "platform/net/PushService.h"
#include "tests/support/RunningStandIn.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace platform;
using namespace std::chrono_literals;
using support::TestDevices;
using tools::Exchange;
using tools::HttpServer;

namespace {

constexpr auto PUSH = tools::StandIn::Service::Push;

struct Fixture {
    Fixture() { startApp(); }

    void startApp(const QHash<QString, QString>& changes = {})
    {
        auto values = standIn.settings();
        values.insert(changes);
        devices.restart(Settings(values));

        // Fetched after the restart and connected before initialise(), so that signals caused by
        // resuming a registration are not missed.
        PushService* push = &runtime().push();
        QObject::connect(push, &PushService::registered, [this](const QString& newToken) {
            signalled.append("registered");
            token = newToken;
        });
        QObject::connect(push, &PushService::registrationFailed, [this](const QString& why) {
            signalled.append("failed");
            reason = why;
        });
        QObject::connect(push, &PushService::notificationReceived,
                         [this] { signalled.append("notified"); });
        QObject::connect(push, &PushService::errorOccurred, [this] { signalled.append("error"); });
        push->initialise();
    }

    /// The signals since the last call, once there are `count` of them.
    QString next(int count = 1)
    {
        // May return fewer than `count` signals when time runs out; the caller's comparison then
        // shows which ones did come.
        std::ignore = QTest::qWaitFor([&] { return signalled.size() >= count; });
        return std::exchange(signalled, {}).join(' ');
    }

    void registerDevice()
    {
        runtime().push().registerDevice("a sender&");
        QCOMPARE(next(), "registered");
        standIn.registerDevice(token, tools::SampleEmployees::NASHVILLE);
    }

    QStringList signalled;
    QString token;
    QString reason;
    support::RunningStandIn standIn;
    TestDevices devices{{}, TestDevices::Reach::Loopback};
    // Refers into devices and therefore has to be declared after it.
    support::ManualClock& clock = *devices.clock;
};

} // namespace

class StreamPushServiceTest : public QObject {
    Q_OBJECT

private slots:
    void registersOnceAndResumesAtTheNextStart()
    {
        Fixture fixture;
        fixture.registerDevice();
        const QString token = fixture.token;
        QCOMPARE(fixture.standIn.requests(PUSH).size(), 1);
        QCOMPARE(fixture.standIn.requests(PUSH).last().path, "/push/" + token);

        fixture.startApp();
        // No registration is asked for here: the second request comes from the stored one, and it
        // carries the same sender, with its space and "&" intact.
        QTRY_COMPARE(fixture.standIn.requests(PUSH).size(), 2);
        QCOMPARE(fixture.standIn.requests(PUSH).last().parameter("sender"), "a sender&");
        fixture.standIn.sendMessage("Title", "Text");
        QCOMPARE(fixture.next(), "notified");

        // Registering again keeps the token and must not leave two streams open, or each message
        // would arrive twice.
        fixture.registerDevice();
        QCOMPARE(fixture.token, token);
        QTRY_COMPARE(fixture.standIn.openStreamCount(), 1);

        // A damaged file must not prevent the start; the registration is lost, and the next one
        // gets a new token.
        QVERIFY(fixture.devices.storage->write("push/registration.json", "damaged"));
        fixture.startApp();
        fixture.registerDevice();
        QVERIFY(fixture.token != token);
    }

    void eachMessageEventIsOneNotification()
    {
        Fixture fixture;
        QPointer<Exchange> stream;
        // Opens the stream by hand and holds on to it, so the test decides where the pieces are
        // cut. The headers alone are enough for "registered".
        fixture.standIn.intercept(PUSH, [&](Exchange& exchange) {
            stream = &exchange;
            exchange.beginReply(200, {{"Content-Type", "text/event-stream; charset=utf-8"}});
        });
        fixture.registerDevice();

        // Only "data: a" counts: the comment is no event, and "ping" is not a message. The last
        // event type is cut in the middle.
        stream->write("data: a\n\n: alive\n\nevent: ping\ndata: b\n\nevent: mess");
        QCOMPARE(fixture.next(), "notified");
        // Completes "message" and brings c and d, which makes two notifications. The last event
        // lacks its blank line and is dropped, and the end of the stream gives the error.
        stream->write("age\ndata: c\n\ndata: d\n\ndata: never finished\n");
        stream->finish();
        QCOMPARE(fixture.next(3), "notified notified error");
    }

    void comesBackAfterTheServerRestartsAndMissesNothing()
    {
        Fixture fixture;
        fixture.registerDevice();
        fixture.standIn.sendMessage("Seen", "Text");
        QCOMPARE(fixture.next(), "notified");

        fixture.standIn.stop();
        QCOMPARE(fixture.next(), "error");
        // Sent while the server is down, so it can arrive only after the service has reconnected.
        fixture.standIn.sendMessage("Missed", "Text");
        // Each failed attempt doubles the pause, up to a limit: after 8s comes 15s, not 16s. The
        // expected timer must be set before the clock moves, because the attempt fails in real
        // time.
        for (const auto pause : {1s, 2s, 4s, 8s}) {
            QTRY_COMPARE(fixture.clock.untilNextTimer(), pause);
            fixture.clock.advance(pause);
        }
        QTRY_COMPARE(fixture.clock.untilNextTimer(), 15s);

        fixture.standIn.start();
        fixture.clock.advance(15s);
        QCOMPARE(fixture.next(), "notified");
        // The service names the last event it saw, so the server can send "Missed" without
        // repeating "Seen".
        QCOMPARE(fixture.standIn.requests(PUSH).last().headers["last-event-id"], "1");

        fixture.standIn.stop();
        QCOMPARE(fixture.next(), "error");
        // A stream that worked resets the pauses, so the next one is 1s again.
        QCOMPARE(fixture.clock.untilNextTimer(), 1s);
    }

    void renewsAStreamThatStaysQuiet()
    {
        Fixture fixture;
        fixture.registerDevice();
        // Ten quiet minutes lead to a second request. The next signal is just "notified", so the
        // renewal raises no error and the message is not doubled.
        fixture.clock.advance(10min);
        QTRY_COMPARE(fixture.standIn.requests(PUSH).size(), 2);
        fixture.standIn.sendMessage("Title", "Text");
        QCOMPARE(fixture.next(), "notified");
    }

    void aStreamThatDoesNotOpenFailsTheRegistration_data()
    {
        QTest::addColumn<HttpServer::Handler>("handler");
        // The body looks like a valid event, but with status 403 it must not be read as one; the
        // same goes for the wrong content type below.
        QTest::newRow("refused") << HttpServer::answering(403, "data: a\n\n");
        QTest::newRow("no stream")
            << HttpServer::answering(200, "data: a\n\n", {{"Content-Type", "text/html"}});
        QTest::newRow("sent elsewhere")
            << HttpServer::answering(302, {}, {{"Location", "https://127.0.0.1:1/"}});
        QTest::newRow("hung up") << HttpServer::Handler(&Exchange::abort);
    }

    void aStreamThatDoesNotOpenFailsTheRegistration()
    {
        QFETCH(HttpServer::Handler, handler);
        Fixture fixture;
        fixture.standIn.intercept(PUSH, handler);
        runtime().push().registerDevice("sender");
        QCOMPARE(fixture.next(), "failed");

        // A failure is not final: the same service can register once the server answers properly.
        fixture.standIn.restore(PUSH);
        fixture.registerDevice();
        // The reason given for a failure must not reveal the token, which the test learns only
        // from the later success.
        QVERIFY(!fixture.reason.contains(fixture.token));
    }

    void aSilentOrUntrustedServiceFailsTheRegistration()
    {
        Fixture fixture;
        fixture.standIn.answerNothing(PUSH);
        runtime().push().registerDevice("sender");
        // The request has to be under way before the clock moves, so that the 30s count as the
        // server's silence.
        QTRY_COMPARE(fixture.standIn.requests(PUSH).size(), 1);
        fixture.clock.advance(30s);
        QCOMPARE(fixture.next(), "failed");
        fixture.clock.advance(10min);
        // Even after ten minutes another attempt is due within 60s. Having no timer at all counts
        // as 1h here and fails the check.
        QVERIFY2(fixture.clock.untilNextTimer().value_or(1h) <= 60s, "It never gives up.");

        fixture.standIn.restore(PUSH);
        // Each round changes one setting and restarts; the problem must be reported by the signal,
        // not by an exception.
        for (const auto& [key, value] :
             {std::pair{"tls/extraCaFile", ""}, {"push/url", "file:///{token}"}}) {
            fixture.startApp({{key, value}});
            runtime().push().registerDevice("sender");
            QCOMPARE(fixture.next(), "failed");
        }
    }

    void refusesAtOnceWhenItCannotWork()
    {
        Fixture fixture;
        // The registration cannot be stored, so registerDevice throws at once instead of
        // signalling later. When writing works again, so does registering.
        fixture.devices.storage->unwritable = {"push/registration.json"};
        QVERIFY_THROWS_EXCEPTION(Error, runtime().push().registerDevice("sender"));
        fixture.devices.storage->unwritable.clear();
        fixture.registerDevice();

        fixture.startApp({{"push/url", ""}});
        QVERIFY(!runtime().push().isSupported());
        QVERIFY_THROWS_EXCEPTION(Error, runtime().push().registerDevice("sender"));

        fixture.startApp({{"push/enabled", "false"}});
        // Switched off is different from unsupported, yet registering throws in both cases.
        QVERIFY(runtime().push().isSupported() && !runtime().push().isEnabled());
        QVERIFY_THROWS_EXCEPTION(Error, runtime().push().registerDevice("sender"));
        // A registration is still stored from before, but the disabled service has no attempt
        // scheduled.
        QVERIFY(!fixture.clock.untilNextTimer());
    }
};

OSTREL_TEST(StreamPushServiceTest)
#include "StreamPushServiceTest.moc"

/*
 * Runs the real HTTP client against a local server and checks which requests end in a response and
 * which in a fault. A Call sends a request through the runtime and gathers its outcomes; a Fixture
 * supplies the devices, the server and, by default, an exchange left unanswered. Bytes travel over
 * real connections and need the event loop, while timeouts follow a clock that moves only when a
 * test advances it. Tests therefore wait for the network to catch up before they move the clock.
 */
#include "platform/net/NetworkHttpClient.h"

#include "platform/core/Error.h"
#include "platform/net/Network.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"
#include "tools/http/HttpServer.h"

using namespace platform;
using namespace std::chrono_literals;
using support::TestDevices;
using tools::Exchange;
using tools::HttpServer;

namespace {

/// A request under way. Its outcomes read "<status> <body>", or are the fault's code.
struct Call {
    // The callbacks keep a pointer to this Call, so it must stay in place while its request runs.
    // Destroying owner ends the request.
    explicit Call(const HttpRequest& request)
    {
        runtime().http().send(
            request, owner.get(),
            [this](const HttpResponse& response) {
                outcomes.append(QString::number(response.status) + ' ' + response.text());
            },
            [this](const HttpFault& fault) {
                outcomes.append(fault.code);
                detail = fault.detail;
            });
    }

    QString await()
    {
        // The wait is 30 seconds of real time, not of the manual clock. If it runs out, the result
        // is an empty string; if several outcomes have come in, they are joined by "|" and so fail
        // a comparison with one.
        std::ignore = QTest::qWaitFor([this] { return !outcomes.isEmpty(); }, 30'000);
        return outcomes.join('|');
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStringList outcomes;
    QString detail;
};

struct Fixture {
    Fixture()
    {
        // Keeps the exchange open without a reply. The QPointer turns null once the exchange is
        // destroyed, which is how tests notice that the connection has ended.
        server.setHandler([this](Exchange& exchange) { held = &exchange; });
        QVERIFY(server.start());
    }

    QString get(const QString& path = "/") const { return Call({.url = server.url(path)}).await(); }

    TestDevices devices{{}, TestDevices::Reach::Loopback};
    HttpServer server;
    QPointer<Exchange> held;
};

} // namespace

class NetworkHttpClientTest : public QObject {
    Q_OBJECT

private slots:
    void sendsTheRequestAsGiven_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PUT") << QByteArray("PUT");
    }

    void sendsTheRequestAsGiven()
    {
        QFETCH(QByteArray, method);
        Fixture fixture;
        fixture.server.setHandler(HttpServer::answering(200, "Grüße"));

        Call call({method, fixture.server.url("/a?b=c"), "text/xml", {{"X-Sign", "s"}}, "<é/>"});
        // Nothing may be reported from within send; outcomes come later, through the event loop.
        QVERIFY(call.outcomes.isEmpty());
        QCOMPARE(call.await(), "200 Grüße");

        const tools::Request request = fixture.server.requests().first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.parameter("b"), "c");
        // The test looks headers up in lower case, although the request gave "X-Sign".
        QCOMPARE(request.headers["content-type"], "text/xml");
        QCOMPARE(request.headers["x-sign"], "s");
        QCOMPARE(request.body, "<é/>");
    }

    void everyStatusIsAResultWithItsBody_data()
    {
        QTest::addColumn<int>("status");
        // Error statuses are included because they too must reach the response callback: 500 gives
        // "500 why", not a fault.
        for (const int status : {200, 201, 300, 400, 401, 403, 404, 407, 418, 500, 503, 599})
            QTest::addRow("%d", status) << status;
    }

    void everyStatusIsAResultWithItsBody()
    {
        QFETCH(int, status);
        Fixture fixture;
        fixture.server.setHandler(HttpServer::answering(status, "why"));
        QCOMPARE(fixture.get(), QString("%1 why").arg(status));
    }

    void aBrokenExchangeIsAStreamError_data()
    {
        using Handler = HttpServer::Handler;
        QTest::addColumn<Handler>("handler");
        QTest::newRow("hung up") << Handler(&Exchange::abort);
        QTest::newRow("cut short")
            << Handler([](Exchange& exchange) { exchange.respondCutShort(200, "whole body"); });
        // An incomplete body is a fault whatever the status, so this must not read as a result
        // with status 500.
        QTest::newRow("error cut short")
            << Handler([](Exchange& exchange) { exchange.respondCutShort(500, "whole body"); });
        QTest::newRow("not HTTP") << Handler([](Exchange& exchange) {
            exchange.write("220 mail.example.com ready\r\n");
            exchange.finish();
        });
        // The address leads back to the same handler, which redirects again, so the client itself
        // has to give up.
        QTest::newRow("redirect loop") << HttpServer::answering(302, {}, {{"Location", "/"}});
        QTest::newRow("endless") << Handler([](Exchange& exchange) {
            exchange.beginReply(200);
            // One byte over the limit, and the reply is never finished. The manual clock stands
            // still as well, so only the limit can end this call.
            exchange.write(QByteArray(NetworkHttpClient::BODY_LIMIT + 1, 'x'));
        });
    }

    void aBrokenExchangeIsAStreamError()
    {
        QFETCH(HttpServer::Handler, handler);
        Fixture fixture;
        fixture.server.setHandler(handler);

        Call call({.url = fixture.server.url()});
        QCOMPARE(call.await(), HttpFault::CONNECTION);
        QVERIFY(call.detail.contains("Error #2032"));
    }

    void anAddressWithoutAServerIsAFaultThatComesLater()
    {
        Fixture fixture;
        // With the server stopped, its address leads nowhere. A file address and one without a
        // host must look the same to the caller: no outcome during send, then a connection fault.
        fixture.server.stop();
        for (const QString& address : {fixture.server.url(), {"file:///etc/passwd"}, {"http:"}}) {
            Call call({.url = address});
            QVERIFY(call.outcomes.isEmpty());
            QCOMPARE(call.await(), HttpFault::CONNECTION);
        }
    }

    void thirtySecondsOfSilenceAreABrokenConnection()
    {
        Fixture fixture;
        Call call({.url = fixture.server.url()});
        QTRY_VERIFY(fixture.held);

        // One millisecond short of the limit nothing may happen; the next step completes the 30
        // seconds.
        fixture.devices.clock->advance(29'999ms);
        QVERIFY(call.outcomes.isEmpty());
        fixture.devices.clock->advance(1ms);
        // There is no waiting here: the fault is delivered while the clock advances. Only the
        // closing of the connection, seen by the server, takes real time.
        QCOMPARE(call.outcomes, {HttpFault::CONNECTION});
        QVERIFY(call.detail.contains("Error #2032"));
        QTRY_VERIFY(!fixture.held);
    }

    void aSlowReplyIsNotSilence()
    {
        Fixture fixture;
        support::ManualClock& clock = *fixture.devices.clock;
        Call call({.url = fixture.server.url()});
        QTRY_VERIFY(fixture.held);

        clock.advance(20s);
        fixture.held->beginReply(200);
        // The next timer being 30s away again shows that the client has noticed the reply and
        // restarted its countdown. Advancing before that would add 20s to the 20s already passed
        // and exceed the limit. In all 60s go by, but no single gap reaches 30s.
        QTRY_COMPARE(clock.untilNextTimer(), 30s);
        clock.advance(20s);
        fixture.held->write("slow");
        QTRY_COMPARE(clock.untilNextTimer(), 30s);
        clock.advance(20s);
        fixture.held->finish();
        QCOMPARE(call.await(), "200 slow");
    }

    void trustsOnlyTheAuthoritiesItWasGiven()
    {
        const QTemporaryDir ours;
        const QTemporaryDir theirs;
        const auto identity = tools::Identity::loadOrCreate(ours.path());
        const auto other = tools::Identity::loadOrCreate(theirs.path());
        HttpServer server(identity);
        server.setHandler(HttpServer::answering(200, "secret"));
        QVERIFY(server.start());

        const auto getTrusting = [&](const QString& file) {
            // New devices are set up for each attempt, so the client starts with the given
            // authority file and no earlier connection.
            const TestDevices devices(Settings({{"tls/extraCaFile", file}}),
                                      TestDevices::Reach::Loopback);
            return Call({.url = server.url()}).await();
        };
        QCOMPARE(getTrusting({}), HttpFault::SECURITY);
        QCOMPARE(getTrusting(other.certificateFile), HttpFault::SECURITY);
        // Both refusals happen before any HTTP request gets through to the server.
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(getTrusting(identity.certificateFile), "200 secret");

        // A file that cannot be used as an authority makes the constructor throw, rather than
        // leaving a client that runs without it.
        QVERIFY_THROWS_EXCEPTION(Error, Network(ours.filePath("missing.pem")));
        QVERIFY_THROWS_EXCEPTION(Error, Network(ours.filePath("private-key.pem")));
    }

    void followsRedirectsOnTheSameOriginOnly()
    {
        Fixture fixture;
        HttpServer elsewhere;
        QVERIFY(elsewhere.start());
        // Redirects to the address in "to", or answers 200 when there is none. "/?to=/here" thus
        // takes two requests, the second of which arrives.
        fixture.server.setHandler([&](Exchange& exchange) {
            const QString target = exchange.request().parameter("to");
            if (target.isEmpty())
                exchange.respond(200, "arrived");
            else
                exchange.respond(307, "moved", {{"Location", target.toUtf8()}});
        });

        QCOMPARE(fixture.get("/?to=/here"), "200 arrived");
        // The second server has a port of its own and so is another origin; it must not even be
        // contacted.
        QCOMPARE(fixture.get("/?to=" + elsewhere.url()), HttpFault::SECURITY);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void keepsCookiesForTheRun()
    {
        Fixture fixture;
        fixture.server.setHandler([](Exchange& exchange) {
            // Echoes the Cookie header it received as the body and sets a cookie every time. The
            // first call has none to send, the second returns "a=1".
            exchange.respond(200, exchange.request().headers["cookie"], {{"Set-Cookie", "a=1"}});
        });

        QCOMPARE(fixture.get(), "200 ");
        QCOMPARE(fixture.get(), "200 a=1");
        // A restart begins a new run, in which the cookie is gone.
        fixture.devices.restart({});
        QCOMPARE(fixture.get(), "200 ");
    }

    void aRequestEndsWithItsOwner()
    {
        Fixture fixture;
        Call call({.url = fixture.server.url()});
        QTRY_VERIFY(fixture.held);

        // The server sees the connection close although no callback runs. The minute that follows
        // is longer than the silence limit, so a timer left behind would show up as an outcome.
        call.owner.reset();
        QTRY_VERIFY(!fixture.held);
        fixture.devices.clock->advance(1min);
        QVERIFY(call.outcomes.isEmpty());
    }
};

OSTREL_TEST(NetworkHttpClientTest)
#include "NetworkHttpClientTest.moc"

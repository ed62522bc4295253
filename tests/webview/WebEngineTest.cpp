/*
 * Runs the app's communication bridge against a real page in WebEngine, which a calculator server
 * in the same process serves over plain HTTP. Each test after the set-up builds its own
 * AppWithPage, whose constructor begins the page load and does not wait for it. The tests then
 * call functions in the page and see the outcome in a reply, a callback or the view's
 * locationChanging signal, with PATIENCE as the limit of each wait.
 */
#include "kit/event/WPCommunicationBridgeEvent.h"
#include "kit/helper/WPCommunicationManager.h"
#include "platform/event/EventDispatcher.h"
#include "platform/webview/WebEngineStage.h"
#include "tests/calculator/AccountRoad.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/calculator/CalculatorServer.h"
#include "tests/support/TestRegistry.h"

#include <QQuickWindow>
#include <QSignalSpy>

using namespace kit;
using namespace platform;
using namespace support;

namespace {

/// WebEngine takes long to start on a busy machine.
constexpr int PATIENCE = 60'000;

/// The sample calculator on a mobile platform, whose bridge has begun to load the real page.
struct AppWithPage {
    AppWithPage()
    {
        QFile page(":/webview/bridge.html");
        page.open(QFile::ReadOnly);
        server.documents["/bridge.html"] = page.readAll();

        app.becomeMobile();
        runtime().setWebStage(std::make_shared<WebEngineStage>(*window.contentItem()));
        bridge.initializeWPCommunicationBridge(server.http().url("/bridge.html"), 0, 0, 200, 200);
    }

    /// Has the page send the value back, and waits for it.
    QJsonValue echo(const QJsonValue& value)
    {
        // Shared with the reply handler, so that an answer which comes after the wait has given up
        // still has a place to go. It starts as null, which stands for "no answer yet", so echo()
        // cannot tell a null sent back from silence.
        const auto answer = std::make_shared<QJsonValue>();
        const auto reply = [answer](const QJsonArray& arguments) {
            *answer = arguments.first();
            return QJsonValue();
        };
        bridge.call("echo", reply, {value});
        return QTest::qWaitFor([&] { return !answer->isNull(); }, PATIENCE) ? *answer
                                                                            : QJsonValue();
    }

    QQuickWindow window;
    // Declared before the app, whose initializer reads this server's settings.
    CalculatorServer server{CalculatorServer::Transport::Plain};
    CalculatorApp app{{}, server.settings()};
    WPCommunicationManager& bridge = WPCommunicationManager::getInstance();
};

} // namespace

class WebEngineTest : public QObject {
    Q_OBJECT

private slots:
    /// WebEngine warns about its own set-up when it first starts, which must not fail a test.
    void initTestCase()
    {
        QQuickWindow window;
        WebEngineStage stage(*window.contentItem());
        WebView* view = stage.createWebView({});
        // Connected before the loads, so that no signal is missed.
        QSignalSpy navigations(view, &WebView::locationChanging);
        view->loadURL("data:text/html,");
        view->loadURL("javascript:location.href = 'test:started'");
        QVERIFY(navigations.wait(PATIENCE));
    }

    void accountRoadRunsThroughARealPage()
    {
        AppWithPage running;
        walkAccountRoad(running.app, running.server);
        QVERIFY(running.app.devices.http->requests.isEmpty());
    }

    void callMadeBeforeThePageHasLoadedIsAnswered()
    {
        AppWithPage running;
        QObject listener;
        QJsonValue title;
        addEventListener(&running.bridge, WPCommunicationBridgeEvent::DOM_LOADED, &listener,
                         [&](WPCommunicationBridgeEvent& event) { title = event.domLoadedData; });

        // The quotes and the characters outside ASCII test the quoting and encoding on the way.
        // 5000 repeats of 9 characters make 45,000, which tests a long message too.
        const QString text = QString("'\"€ ü>?~ ").repeated(5000);
        QCOMPARE(running.echo(text), text);
        QCOMPARE(title, "The page's side of the bridge");
    }

    void messagesSentInARowAllArriveInOrder()
    {
        AppWithPage running;
        QJsonArray numbers;
        running.bridge.addCallback("count", [&](const QJsonArray& arguments) {
            numbers.append(arguments.first());
            return QJsonValue();
        });
        // The page replies through the "count" callback, which therefore has to be registered
        // first. Comparing the whole array catches a lost, doubled or swapped number.
        running.bridge.call("sendBurst", {}, {"count", 5});
        QTRY_COMPARE_WITH_TIMEOUT(numbers, QJsonArray({0, 1, 2, 3, 4}), PATIENCE);
    }

    void pageCanNeitherLeaveNorSendFromAFrame()
    {
        AppWithPage running;
        // Waits until the page is up, so that the spy set next records nothing of the first load.
        QCOMPARE(running.echo(1), 1);
        QSignalSpy navigations(running.bridge.webpane(), &WebView::locationChanging);

        running.bridge.call("leave", {}, {running.server.http().url("/elsewhere")});
        QVERIFY(navigations.wait(PATIENCE));

        // Has to be set before the warning comes. Qt Test also fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "Dropped a page message that comes from a sub-frame.");
        running.bridge.call("sendFromFrame", {}, {"___onDeviceReady"});
        QVERIFY(navigations.wait(PATIENCE));

        // An answer now shows that the page is still in place and its bridge still works.
        QCOMPARE(running.echo(2), 2);
        for (const tools::Request& request : running.server.http().requests())
            QVERIFY(request.path != "/elsewhere");
    }
};

OSTREL_TEST(WebEngineTest)
#include "WebEngineTest.moc"

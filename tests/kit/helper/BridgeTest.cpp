/*
 * Tests the two-way bridge between the app and the web page that it shows, and the Base64 in which
 * messages travel. Calls to the page leave as javascript addresses loaded into the view; messages
 * from the page arrive as address changes, whose marked text is decoded and handed to the callback
 * registered under the method's name. The bridge is a single instance that works only between its
 * initialisation and dispose.
 */
#include "kit/event/LoadEvent.h"
#include "kit/event/WPCommunicationBridgeEvent.h"
#include "kit/helper/Base64.h"
#include "kit/helper/WPCommunicationManager.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Json.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace platform;
using namespace support;

namespace {

WPCommunicationManager& bridge()
{
    return WPCommunicationManager::getInstance();
}

// The list is held by reference and has to outlive the registration. The null that the callback
// returns means that no answer goes to the page.
WPCommunicationManager::Callback recordingInto(QList<QJsonArray>& calls)
{
    return [&calls](const QJsonArray& arguments) {
        calls.append(arguments);
        return QJsonValue();
    };
}

} // namespace

class BridgeTest : public QObject {
    Q_OBJECT

private slots:
    void decodesBase64Leniently_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        // Four characters give three bytes: the values 0, 15, 62 and 63 are 000000 001111 111110
        // 111111, read in eights as 00 ff bf.
        QTest::newRow("whole alphabet's ends") << "AP+/" << QByteArray::fromHex("00ffbf");
        QTest::newRow("no pad") << "QQ" << QByteArray("A");
        // A character left alone in its group carries just six bits, not a whole byte, and is
        // dropped.
        QTest::newRow("one left over") << "QUJDQ" << QByteArray("ABC");
        QTest::newRow("strangers") << "Q\nU J\x7fŁD" << QByteArray("ABC");
        // Padding ends the text once a group holds two characters; earlier in a group, as in the
        // next row, it is skipped.
        QTest::newRow("pad ends it") << "QQ==QUJD" << QByteArray("A");
        QTest::newRow("early pads") << "=Q=UJD" << QByteArray("ABC");
    }

    void decodesBase64Leniently()
    {
        QFETCH(QString, text);
        QTEST(Base64::decode(text), "bytes");
    }

    void worksOnlyBetweenInitialisationAndDisposal()
    {
        CalculatorApp app;
        QVERIFY(errorOf([] {
                    bridge().initializeWPCommunicationBridge("a.html");
                }).startsWith("Please invoke initializeWPCommunicationBridge after"));
        QVERIFY(!bridge().webpane());

        app.openPage();
        bridge().dispose();
        runDeferredCalls();
        QVERIFY(!app.stage->view);
        QCOMPARE(
            errorOf([] { bridge().call("f"); }),
            "WPCommunicationManager webpane not yet initialized. \n\nPlease make sure to invoke "
            "initializeWPCommunicationBridge first before invoking this method.");
        QVERIFY_THROWS_EXCEPTION(Error, bridge().addCallback("f", {}));
        QVERIFY_THROWS_EXCEPTION(Error, bridge().parseCallBack({}));
        QVERIFY_THROWS_EXCEPTION(Error, WPCommunicationManager());
    }

    void loadsAWebPageOrAFileOfTheApp()
    {
        CalculatorApp app;
        app.openPage();
        // A bare file name is looked for beside the application; an address with a scheme is
        // loaded as it stands.
        QCOMPARE(QUrl(app.stage->view->loaded.first()).toLocalFile(),
                 QCoreApplication::applicationDirPath() + "/bridge.html");

        bridge().initializeWPCommunicationBridge("https://example.com/a", 1, 2, 3, 4);
        QCOMPARE(app.stage->view->loaded, QStringList{"https://example.com/a"});
        QCOMPARE(app.stage->view->viewport, QRectF(1, 2, 3, 4));
    }

    void callsThePageAndHandsTheAnswerToTheLatestReply()
    {
        CalculatorApp app;
        app.openPage();
        bridge().call("f");
        QCOMPARE(app.stage->view->loaded.last(),
                 "javascript:WebpaneBridge.doCall('eyJhcmd1bWVudHMiOltdLCJtZXRob2QiOiJmIn0=')");

        QList<QJsonArray> first;
        QList<QJsonArray> second;
        bridge().call("f", recordingInto(first));
        // A reply is registered under the method's name, so the second call of f displaces the
        // first one's reply and takes the page's answer.
        bridge().call("f", recordingInto(second), {"ü", 2});
        QCOMPARE(app.lastPageCall(),
                 parseJson(R"({"method": "f", "arguments": ["ü", 2], "callBack": "[WPMethod]f"})")
                     .toObject());
        app.sendFromPage("[WPMethod]f", {7});
        QVERIFY(first.isEmpty());
        QCOMPARE(second, QList<QJsonArray>{QJsonArray{7}});
    }

    void answersThePageUnlessTheResultIsNull()
    {
        CalculatorApp app;
        app.openPage();
        // The callback calls the page before it returns, so the last page call tells the outcomes
        // apart: "back" if an answer was sent afterwards, "meanwhile" if a null result kept it
        // back. The result travels as one argument: [1, 2] comes back as [[1, 2]].
        bridge().addCallback("first", [](const QJsonArray& arguments) {
            bridge().call("meanwhile");
            return arguments.first();
        });
        const auto ask = [&](const QString& arguments) {
            bridge().parseCallBack(Base64::encodeString(
                R"({"method": "first", "callBack": "back", "arguments": )" + arguments + '}'));
            return app.lastPageCall();
        };

        QCOMPARE(ask("[[1, 2]]"),
                 parseJson(R"({"method": "back", "arguments": [[1, 2]]})").toObject());
        QCOMPARE(ask("[null]")["method"], "meanwhile");
    }

    void findsTheMessageOnlyBehindThisSystemsMarker()
    {
        CalculatorApp app;
        app.openPage();
        QList<QJsonArray> calls;
        bridge().addCallback("f", recordingInto(calls));
        const QString message = Base64::encodeString(R"({"method":"f","arguments":["~~~~~"]})");
        // A plus sign in the message has to survive the unescaping of the address, where a form
        // decoder would make it a blank.
        QVERIFY(message.contains('+'));
        const auto reaches = [&](const QString& address) {
            emit app.stage->view->locationChanging(address, true);
            return std::exchange(calls, {}) == QList<QJsonArray>{QJsonArray{"~~~~~"}};
        };

        // The marker is found behind other text and in both escaped forms, %5B and %u005d, and a
        // second marker behind the message does not disturb it.
        QVERIFY(reaches("x/tuoba:%5BWPData%u005d" + message + "tuoba:[WPData]QUJD"));
        QVERIFY(!reaches("about:[WPData]" + message));
        QVERIFY(!reaches("applink:/" + message));
        // The marker depends on the operating system: from here on tuoba is no longer accepted and
        // about takes its place.
        runtime().facts().operatingSystem = "iPhone OS 6";
        QVERIFY(reaches("about:[WPData]" + message));
        QVERIFY(!reaches("tuoba:[WPData]" + message));
    }

    void dropsMessagesThatItCannotHandle()
    {
        CalculatorApp app;
        app.openPage();
        QList<QJsonArray> calls;
        bridge().addCallback("f", recordingInto(calls));
        // The context object dies at the end of this statement, so the callback has no owner by
        // the time the message comes.
        bridge().addCallback("orphan", recordingInto(calls), std::make_unique<QObject>().get());
        const auto expectDropped = [&](const QString& json, const char* reason,
                                       bool isMainFrame = true) {
            // ignoreMessage also fails the test if the warning does not come, so a dropped message
            // has to give its reason.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
            emit app.stage->view->locationChanging("tuoba:[WPData]" + Base64::encodeString(json),
                                                   isMainFrame);
        };

        expectDropped("{", "malformed");
        expectDropped(R"({"method": "f"})", "malformed");
        expectDropped(R"({"method": "g", "arguments": []})", "no registered function");
        expectDropped(R"({"method": "orphan", "arguments": []})", "no registered function");
        expectDropped(R"({"method": "f", "arguments": []})", "sub-frame", false);
        QVERIFY(calls.isEmpty());
    }

    void raisesThePagesEvents()
    {
        using BridgeEvent = WPCommunicationBridgeEvent;

        CalculatorApp app;
        app.openPage();
        QObject listener;
        QJsonArray seen;
        for (const char* type : {BridgeEvent::DEVICE_READY, LoadEvent::COMPLETE})
            addEventListener(&bridge(), type, &listener,
                             [&](Event& event) { seen << event.type(); });
        addEventListener(&bridge(), BridgeEvent::DOM_LOADED, &listener,
                         [&](BridgeEvent& event) { seen << event.domLoadedData; });

        app.sendFromPage("___onDeviceReady", {});
        app.sendFromPage("___onDomReady", {5});
        // A DOM event without an argument carries null.
        app.sendFromPage("___onDomReady", {});
        app.sendFromPage("___getFilePaths", {});
        QCOMPARE(seen, QJsonArray({"DEVICE_READY", 5, QJsonValue(), "complete"}));
    }
};

OSTREL_TEST(BridgeTest)
#include "BridgeTest.moc"

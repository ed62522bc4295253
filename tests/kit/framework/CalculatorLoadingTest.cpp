/*
 * Loads a calculator's data through SampleProxy from files, embedded texts, remote services and a
 * host page, and checks the notifications, the loaded values and the busy level. An XML
 * configuration names the steps to run, the kind of service and the addresses. A test calls
 * initialise first, then supplies the answers through the server, the HTTP device or the page, and
 * moves the test clock on where notifications are delayed. Failures are heard as notifications
 * too, while mistakes in the setup throw. The busy level rises with open remote calls and must be
 * back at 0 once they are settled.
 */
#include "kit/interfaces/IEmbeddedCalculatorData.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/calculator/CalculatorServer.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace platform;
using namespace support;
using namespace std::chrono_literals;

namespace {

using N = Notifications;

const QString REMOTE = "<serviceType>remote</serviceType><appPath>/app</appPath>";
const QString AS_XML = "<serviceResponseDataType>xml</serviceResponseDataType>";
// One name follows a blank, so the names must be trimmed for all five steps to run.
const QString ALL_PARTS = "<initialiseParts>getAppData, getContentData,getCpData,getFundData,"
                          "getStaticData</initialiseParts>";
// Control, fund and static data share one document, here as in the remote paths below, which is
// why the tests expect the same rate in all three.
const QString FILES = R"(<appDataURL>:/kit/calculator/app.json</appDataURL>
    <contentDataURL>:/kit/calculator/content.json</contentDataURL>
    <cpDataURL>:/kit/calculator/part.json</cpDataURL>
    <fundDataURL>:/kit/calculator/part.json</fundDataURL>
    <staticDataURL>:/kit/calculator/part.json</staticDataURL>)";
const QString PATHS = R"(<contentPath>/content</contentPath><cpPath>/part</cpPath>
    <fundPath>/part</fundPath><dataPath>/part</dataPath>)";

// The short name matters beyond the record: it comes back as the body of the notification
// "initialised: savings".
constexpr auto APP_XML = R"(<AppInput><input><v><value><vars>
    <v name="age"><value>44</value></v><v name="shortName"><value>savings</value></v>
    </vars></value></v></input></AppInput>)";

// A resource that cannot be opened gives an empty array and no error, so a misspelt name only
// shows later, in what a test compares.
QByteArray fixture(const QString& name)
{
    QFile file(":/kit/calculator/" + name + ".json");
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Supplies the embedded texts. The app and part texts are plain members, so a test can change them
// after construction to provoke failures. The part text serves control, fund and static data
// alike.
struct EmbeddedData : IEmbeddedCalculatorData {
    QString embeddedAppData() const override { return app; }
    QString embeddedCpData() const override { return part; }
    QString embeddedFundData() const override { return part; }
    QString embeddedStaticData() const override { return part; }
    QString embeddedContentData() const override { return fixture("content"); }

    QString app = fixture("app");
    QString part = fixture("part");
};

} // namespace

class CalculatorLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void initialisesFromEachSource_data()
    {
        QTest::addColumn<QString>("configuration");
        // No service type is given here, so this row also relies on local files being the default.
        QTest::newRow("local") << FILES;
        QTest::newRow("embedded") << "<serviceType>embedded</serviceType>";
        QTest::newRow("remote") << REMOTE + PATHS;
    }

    void initialisesFromEachSource()
    {
        QFETCH(QString, configuration);

        CalculatorServer server(CalculatorServer::Transport::Tls);
        for (const char* name : {"app", "content", "part"})
            server.documents[QString("/ws/Tallisk/") + name] = fixture(name);
        CalculatorApp app(ALL_PARTS + configuration, server.settings(),
                          TestDevices::Reach::Loopback);
        SampleProxy& calculator = app.calculator();
        calculator.embeddedCalculatorData = std::make_shared<EmbeddedData>();

        calculator.initialise();
        // Answers from the server come over a real loopback connection, so this waits in real
        // time, for up to a minute. The rules notification marks the point where all parts are in
        // and only the clock holds back the last one.
        QTRY_VERIFY_WITH_TIMEOUT(
            !app.log.heard.isEmpty() && app.log.heard.last().name == SampleProxy::RULES, 60'000);
        // INITIALISED comes 250 ms after the parts are complete: it must still be missing after
        // 249 ms and arrive with the next one.
        app.devices.clock->advance(249ms);
        const QStringList heard = app.log.takeNames();
        QCOMPARE(heard.filter("retrieved").size(), 5);
        // Remote loading raises UPDATED as well, while files and embedded texts must not.
        QCOMPARE(heard.contains(N::UPDATED), configuration.startsWith(REMOTE));
        QCOMPARE(heard.last(2), QStringList({SampleProxy::SET_UP, SampleProxy::RULES}));
        app.devices.clock->advance(1ms);
        QCOMPARE(app.log.takeNames(), QStringList{N::INITIALISED});

        QCOMPARE(calculator.vo.age, 35);
        for (const SamplePartVO* part :
             {calculator.vo.cp(), calculator.vo.fundCategory(), calculator.vo.data()})
            QCOMPARE(part->rate, 0.5);
        QCOMPARE(std::as_const(calculator.localeDefinitionObject)["title"], "Savings");
        // The content notification carries parsed data, but the one for the app data carries the
        // text just as it was loaded.
        QCOMPARE(app.log.lastBody(N::RETRIEVED_CONTENT_DATA).toMap()["title"], "Savings");
        QCOMPARE(app.log.lastBody(N::RETRIEVED_APP_DATA), QString(fixture("app")));
        QCOMPARE(app.busyLevel(), 0);
    }

    void onlyAppAndControlDataComeFromXmlFiles()
    {
        // The addresses leave out their file ending, which initCacheOverride supplies.
        CalculatorApp app(ALL_PARTS + AS_XML
                          + "<initCacheOverride>.xml</initCacheOverride>"
                            "<appDataURL>:/kit/calculator/record</appDataURL>"
                            "<cpDataURL>:/kit/calculator/record</cpDataURL>");
        app.calculator().initialise();
        app.devices.clock->advance(1s);

        // Five steps are configured, but in XML only two of them load. The other three raise
        // nothing at all, not even a failure, so INITIALISED does not come however far the clock
        // moves.
        QCOMPARE(app.takeHeard(), QStringList({N::RETRIEVED_APP_DATA, N::RETRIEVED_CP_DATA}));
        QCOMPARE(app.calculator().vo.age, 36);
        QCOMPARE(app.calculator().vo.cp()->rate, 0.25);
    }

    void failedLocalOrEmbeddedLoadLeavesItsPartOpen()
    {
        // The app data has no address, and the control data is XML where JSON is the default. Each
        // failure gets its own notification, and the calculator does not become initialised.
        CalculatorApp app("<initialiseParts>getAppData,getCpData</initialiseParts>"
                          "<cpDataURL>:/kit/calculator/record.xml</cpDataURL>");
        app.calculator().initialise();
        app.devices.clock->advance(1s);
        QStringList heard = app.takeHeard();
        QCOMPARE(heard.size(), 2);
        QVERIFY(heard[0].startsWith("retrievedAppDataFailed: getAppData local call failed. "));
        QVERIFY(heard[1].startsWith("retrievedCpDataFailed: The text is not valid JSON"));

        const auto embedded = std::make_shared<EmbeddedData>();
        // An empty text and a JSON list are two different failures: the first holds nothing to
        // parse, the second parses but is not the object that a part needs. The embedded steps are
        // called directly here, without initialise.
        embedded->app.clear();
        embedded->part = "[]";
        app.calculator().embeddedCalculatorData = embedded;
        app.calculator().getAppDataEmbedded();
        app.calculator().getCpDataEmbedded();
        app.devices.clock->advance(1s);
        heard = app.takeHeard();
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0], "retrievedAppDataFailed: getAppData embedded call failed. ");
        QVERIFY(heard[1].startsWith(N::RETRIEVED_CP_DATA_FAILED));
    }

    void eachRemoteFailureHasItsNotification()
    {
        // Without its path the static part fails with no request sent, so only four answers are
        // needed below. The busy level still counts it until that failure is reported.
        CalculatorApp app(ALL_PARTS + REMOTE + QString(PATHS).remove("<dataPath>/part</dataPath>"));
        app.calculator().initialise();
        QCOMPARE(app.busyLevel(), 5);

        // Each answer goes to the oldest open request, so the four settle app, content, control
        // and fund data in the order of the configured steps. The body "1, 2" is malformed because
        // it holds two values.
        app.devices.http->respond(200, "1, 2");
        app.devices.http->fail({HttpFault::CONNECTION, "Down."});
        app.devices.http->respond(200, "1, 2");
        app.devices.http->respond(503);
        app.devices.clock->advance(1s);

        const QString malformed = "The text is not valid JSON: it must hold exactly one value.";
        QCOMPARE(app.takeHeard(),
                 QStringList({"USERDATA_RETRIEVE_FAILED: " + malformed,
                              "retrievedContentDataFailed: Service call error/failure :Down.",
                              "retrievedCpDataFailed: " + malformed,
                              "retrievedFundDataFailed: Service call error/failure : The service "
                              "answered with status 503.",
                              "retrievedStaticDataFailed: Service call error/failure : There is no "
                              "defined dataPath in the config.xml."}));
        QCOMPARE(app.busyLevel(), 0);
    }

    void remoteXmlInitialisesAtOnce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("heard");

        QTest::newRow("record") << 200 << APP_XML
                                << QStringList{N::UPDATED, SampleProxy::RULES,
                                               SampleProxy::NAVIGATION, "initialised: savings"};
        QTest::newRow("empty") << 200 << "" << QStringList{"initialiseFailed: Empty result."};
        // A success status other than 200 is still a failure here, and its notification shows the
        // code and the body parted by a carriage return.
        QTest::newRow("other success")
            << 202 << "<a/>" << QStringList{"initialiseFailed: Status code: 202\r<a/>"};
        // Well-formed XML without a record has a different notification from an empty body, so
        // listeners can tell the two apart.
        QTest::newRow("no record")
            << 200 << "<v/>"
            << QStringList{"USERDATA_RETRIEVE_FAILED: The XML data holds no record."};
        QTest::newRow("fault") << 500 << ""
                               << QStringList{"initialiseFailed: App failed to initialise. The "
                                              "service answered with status 500."};
    }

    void remoteXmlInitialisesAtOnce()
    {
        QFETCH(int, status);
        QFETCH(QString, body);

        CalculatorApp app(ALL_PARTS + REMOTE + AS_XML);
        app.calculator().initialise();
        // One answer settles the whole load although five steps are configured. The clock is not
        // advanced, so the notifications must come at once and not after the 250 ms of the JSON
        // load.
        app.devices.http->respond(status, body.toUtf8());

        QTEST(app.takeHeard(), "heard");
        // Only the complete record may initialise the value object; every failing row has to leave
        // it untouched in that respect.
        QCOMPARE(app.calculator().vo.initialised(), body == APP_XML);
        QCOMPARE(app.busyLevel(), 0);
    }

    void runsOnlyRegisteredLoadingSteps()
    {
        CalculatorApp app(REMOTE
                          + "<initialiseParts>getRates,saveUserData,getAppData</initialiseParts>");
        SampleProxy& calculator = app.calculator();
        int runs = 0;
        calculator.addLoadingStep("getRates", [&] { ++runs; });

        // Steps run in the order listed until one is not registered. getRates has therefore run
        // once when saveUserData throws, and getAppData behind it never sends its request.
        QVERIFY(errorOf([&] { calculator.initialise(); }).contains("saveUserData"));
        QCOMPARE(runs, 1);
        QVERIFY(app.devices.http->requests.isEmpty());

        app.configure("<initialiseParts>getRates</initialiseParts>");
        // With this flag set, the set-up and rules notifications still come once the open step is
        // reported, but INITIALISED does not follow. getAppData is not in the new configuration,
        // so reporting it does not add a second pair of notifications.
        calculator.initialisedNoficationOverriden = true;
        calculator.initialise();
        calculator.dispatchInitialiseNotification("getAppData");
        calculator.dispatchInitialiseNotification("getRates");
        app.devices.clock->advance(1s);
        QCOMPARE(app.takeHeard(), QStringList({SampleProxy::SET_UP, SampleProxy::RULES}));
    }

    void developerLoginFetchesTheAppDataAndLogsOut()
    {
        const QString step = "<initialiseParts>devInitLogin</initialiseParts>";
        CalculatorApp app(REMOTE + step);
        const auto& requests = app.devices.http->requests;
        // The step needs a user name and a password from the settings, and the error names their
        // group when they are not set.
        QVERIFY(errorOf([&] { app.calculator().initialise(); }).contains("kit/developer"));
        runtime().settings().set("kit/developerUserName", "dev");
        runtime().settings().set("kit/developerPassword", "secret");

        app.calculator().initialise();
        QCOMPARE(requests.last().body, R"({"Password":"secret","UserName":"dev"})");
        // A refused login does not stop the step: the app data is requested next and the logout
        // right after it. The following answer therefore reaches the app data request, although
        // the logout was sent last.
        app.devices.http->respond(401);
        QVERIFY(app.lastRequest().startsWith("GET /Logout"));
        app.devices.http->respond(200, APP_XML);
        QCOMPARE(app.takeHeard().last(), "initialised: savings");

        // On the mobile platform the same step goes through the page, which answers by calling
        // handlers by name. The test plays the page and must send the login result before the app
        // data.
        app.becomeMobile();
        app.openPage();
        app.calculator().initialise();
        app.sendFromPage("jsDevInitLoginHandler", {"success", ""});
        QCOMPARE(app.lastPageCall()["arguments"].toArray().last(), "jsDevNullFaultHandler");
        app.sendFromPage("jsHandleInitialiseResult", {"success", APP_XML});
        QCOMPARE(app.takeHeard().last(), "initialised: savings");

        // This configuration drops the remote service type and the app path, so the temporary
        // login cannot be made. The failure is reported from a deferred call and is not heard
        // until those have run.
        app.configure(step);
        app.calculator().initialise();
        runDeferredCalls();
        QCOMPARE(app.takeHeard(),
                 QStringList{"initialiseFailed: App initialise failed - couldn't do temp login"});
        QCOMPARE(app.busyLevel(), 0);
    }

    void mobilePlatformRequestsOnlyTheAppData()
    {
        CalculatorApp app(ALL_PARTS + REMOTE + PATHS);
        app.becomeMobile();
        // The mobile platform needs an open page to talk to, so initialise throws until openPage
        // has been called.
        QVERIFY_THROWS_EXCEPTION(Error, app.calculator().initialise());

        app.openPage();
        app.calculator().initialise();
        // All five steps are configured, yet one open call shows that only the app data is asked
        // for. It goes through the page, which is why the HTTP device must see no request.
        QCOMPARE(app.busyLevel(), 1);
        app.sendFromPage("jsHandleInitialiseFault", {"error", "Down.", 0});
        QCOMPARE(app.takeHeard(), QStringList{"initialiseFailed: App failed to initialise. Down."});
        QVERIFY(app.devices.http->requests.isEmpty());
    }
};

OSTREL_TEST(CalculatorLoadingTest)
#include "CalculatorLoadingTest.moc"

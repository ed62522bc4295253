#include "kit/util/ConfigUtils.h"

#include "kit/event/LoadEvent.h"
#include "kit/framework/CalculatorProxy.h"
#include "platform/event/EventDispatcher.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace kit;

namespace {

constexpr auto ADDRESS = "https://example.com/config.xml";

/// Adds to `types` the type of each load event that reaches `target`.
void record(QObject* target, QStringList& types)
{
    // The handlers keep a reference to `types`, so the list has to exist for as long as events can
    // arrive.
    for (const char* type : {"progress", "complete", "ioError", "securityError"}) {
        platform::addEventListener(target, type, target,
                                   [&types](LoadEvent& event) { types.append(event.type()); });
    }
}

/// A loader with the types of the events that it has raised.
struct Loader {
    explicit Loader(QObject* eventTarget = nullptr)
        : config(eventTarget)
    {
        record(&config, events);
    }

    // Declared before `config`, so the devices are set up before the loader and outlive it.
    support::TestDevices devices;
    ConfigUtils config;
    QStringList events;
};

} // namespace

class ConfigUtilsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function. Without it the entries of one test would show up
    // in the next, as `data` belongs to the class and not to a loader.
    void cleanup() { ConfigUtils::data().clear(); }

    void typesLeavesAndKeepsOtherElementsWhole()
    {
        Loader loader;
        // A successful load replaces the data as a whole, so this entry has to be gone from the
        // final comparison.
        ConfigUtils::data().insert("stale", 1);
        QVERIFY(loader.devices.storage->write("config.xml", R"(<any xmlns:k="urn:k">
            <k:appID>007</k:appID> <devMode>true</devMode> <loud>TRUE</loud> <empty/>
            <serviceType>local</serviceType> <serviceType>remote</serviceType>
            <serviceEndpoints> <!-- a comment is no content -->
                <calculate>/calc</calculate> <login>/in</login> </serviceEndpoints>
        </any>)"));

        loader.config.load(loader.devices.storage->directory() + "/config.xml");
        // No event may come from within `load` itself, so a caller can still add listeners after
        // calling it.
        QVERIFY(loader.events.isEmpty());
        support::runDeferredCalls();

        QCOMPARE(loader.events, QStringList({"progress", "complete"}));
        QCOMPARE(ConfigUtils::childText("serviceEndpoints", "login"), "/in");
        QVERIFY(!ConfigUtils::childText("serviceEndpoints", "logout"));
        // The nested element was checked through `childText`; removing it leaves the plain values
        // to compare.
        ConfigUtils::data().remove("serviceEndpoints");
        // "007" becomes the number 7 and "true" a bool, but "TRUE" stays text. The prefix `k:` is
        // dropped, an empty element gives an empty text, and of two `serviceType` elements the
        // last wins.
        QCOMPARE(ConfigUtils::data(),
                 QVariantMap({{"appID", 7},
                              {"devMode", true},
                              {"loud", "TRUE"},
                              {"empty", ""},
                              {"serviceType", "remote"}}));
    }

    void failedReadKeepsTheDataAndMalformedFileEmptiesIt()
    {
        Loader loader;
        ConfigUtils::data().insert("appID", 12);

        loader.config.load("missing.xml");
        support::runDeferredCalls();
        loader.config.load(ADDRESS);
        // The body is well-formed, yet the status 404 makes it an `ioError` and its content is not
        // taken over.
        loader.devices.http->respond(404, "<a><b>1</b></a>");
        loader.config.load(ADDRESS);
        loader.devices.http->fail({platform::HttpFault::SECURITY, "untrusted"});
        QCOMPARE(loader.events, QStringList({"ioError", "ioError", "securityError"}));
        // After three failed loads the old entry is still there; `text` returns the number 12 as
        // text.
        QCOMPARE(ConfigUtils::text("appID"), "12");

        loader.config.load(ADDRESS);
        // Here the answer arrives but lacks its closing tag: `complete` stays out and the earlier
        // `appID` is dropped, unlike after a failed read.
        loader.devices.http->respond(200, "<a><b>1</b>");
        QVERIFY(!loader.events.contains("complete"));
        QVERIFY(ConfigUtils::data().isEmpty());
    }

    void eventsReachTheLoaderAsWellAsItsTarget()
    {
        QObject target;
        QStringList heardByTarget;
        record(&target, heardByTarget);
        // The loader gets a target for its events, yet its own listeners must hear the same ones
        // in the same order.
        Loader loader(&target);

        loader.config.load("missing.xml");
        support::runDeferredCalls();
        loader.config.load(ADDRESS);
        loader.devices.http->respond(200, "<a><b>1</b></a>");
        const QStringList expected{"ioError", "progress", "complete"};
        QCOMPARE(loader.events, expected);
        QCOMPARE(heardByTarget, expected);
    }

    void proxyFollowsTheConfigurationOrItsDefaults()
    {
        // Created before the data is filled in, and still returns the new values below, so the
        // proxy looks them up at each call.
        const CalculatorProxy proxy;
        const auto settings = [&] {
            return QStringList{
                proxy.serviceResponseDataType(), proxy.serviceType(),     proxy.appDataUrl(),
                proxy.contentDataUrl(),          proxy.cpDataUrl(),       proxy.fundDataUrl(),
                proxy.staticDataUrl(),           proxy.calculateDataUrl()}
                .join(' ');
        };
        QCOMPARE(settings(),
                 "json local assets/AppInput.json assets/locale.json assets/cp.json "
                 "assets/fund.json assets/data.json ");

        // Numbers and bools come back as texts, 1.0 as "1". Mind the keys: `calculateDataUrl` ends
        // in `Url`, the others in `URL`.
        ConfigUtils::data() = {{"serviceResponseDataType", "xml"},
                               {"serviceType", true},
                               {"appDataURL", 1.0},
                               {"contentDataURL", 2},
                               {"cpDataURL", 3},
                               {"fundDataURL", 4},
                               {"staticDataURL", 5},
                               {"calculateDataUrl", 6}};
        QCOMPARE(settings(), "xml true 1 2 3 4 5 6");
    }
};

OSTREL_TEST(ConfigUtilsTest)
#include "ConfigUtilsTest.moc"

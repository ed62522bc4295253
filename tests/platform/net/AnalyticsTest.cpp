/*
 * Tracks page views first against a local server, to see what arrives, and then against a fake
 * HTTP client, to see what is requested. Together the tests fix the encoding of page names, their
 * order and what happens when a request fails.
 */
#include "platform/net/Analytics.h"

#include "tests/support/RunningStandIn.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace platform;
using support::TestDevices;

class AnalyticsTest : public QObject {
    Q_OBJECT

private slots:
    void pageViewsArriveWholeAndInOrder()
    {
        const support::RunningStandIn standIn;
        const TestDevices devices(Settings(standIn.settings()), TestDevices::Reach::Loopback);

        // These names hold characters with a meaning in a query, and "%25" must arrive as written,
        // not decoded to "%".
        const QStringList pages{"/android/Home", "/Life & Disability=1+1#é", "/100%25?"};
        for (const QString& page : pages)
            runtime().analytics().trackPageView("UA-1", page);
        QTRY_COMPARE(standIn.pageViews(), pages);
    }

    void aFailedPageViewIsDroppedAndHoldsUpNoOther()
    {
        const TestDevices devices;
        HttpAnalytics analytics(Settings({{"analytics/url", "https://example.com/c?v=1"}}),
                                devices.http);

        for (const char* page : {"A", "B", "C+D"})
            analytics.trackPageView("UA-1", page);
        // One request breaks off and one is answered with 500; neither is sent again, so the count
        // stays at three.
        devices.http->fail({HttpFault::CONNECTION, {}});
        devices.http->respond(500);
        QCOMPARE(devices.http->requests.size(), 3);
        // The address already has a query, so the fields are appended with "&". The plus becomes
        // %2B, since a bare one is often read as a space.
        QCOMPARE(devices.http->requests.last().url.toEncoded(),
                 "https://example.com/c?v=1&tid=UA-1&dp=C%2BD");
    }

    void sendsNothingWithoutAnAddress()
    {
        const TestDevices devices;
        HttpAnalytics({}, devices.http).trackPageView("UA-1", "/Home");
        QVERIFY(devices.http->requests.isEmpty());
    }
};

OSTREL_TEST(AnalyticsTest)
#include "AnalyticsTest.moc"

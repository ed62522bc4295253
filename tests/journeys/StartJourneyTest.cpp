#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

using support::Journey;
using tools::SampleEmployees;
using Service = tools::StandIn::Service;

class StartJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void aNewDeviceAsksTheServicesForNothing()
    {
        Journey journey;
        QCOMPARE(journey.takePageViews(), QStringList{"/android/Registration"});
        QVERIFY(journey.standIn.requests(Service::Notification).isEmpty());
        QVERIFY(journey.standIn.requests(Service::Push).isEmpty());
        QCOMPARE(journey.badge(), 0);
    }

    void aRegisteredDeviceFetchesWhatCameWhileItWasOff()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        QCOMPARE(journey.takePageViews(), QStringList{"/android/Home"});
        QCOMPARE(journey.badge(), 4);

        journey.quit();
        // The message arrives between quit and restart, so the new start has to fetch it: the
        // badge goes from 4 to 5. The changed app/device setting moves the page view from /android
        // to /kiosk.
        journey.standIn.addMessage("Parking", "The north lot is closed.");
        journey.restart({{"app/device", "kiosk"}});
        QCOMPARE(journey.takePageViews(), QStringList{"/kiosk/Home"});
        QCOMPARE(journey.badge(), 5);
    }

    void warnsWhenTheServicesCannotBeReached()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.standIn.stop();
        journey.restart();
        journey.tap("Ok");
        // One tap must close the warning, and the badge keeps its 4 although nothing could be
        // fetched.
        journey.seeNo("Ok");
        QCOMPARE(journey.badge(), 4);
    }
};

OSTREL_TEST(StartJourneyTest)
#include "StartJourneyTest.moc"

#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

using namespace std::chrono_literals;
using support::Journey;
using tools::SampleEmployees;

namespace {
constexpr auto OFFER = "You have a new message.";
}

class PushJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void offersANewMessageOnlyInTheForeground()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap("Help");

        journey.moveToBackground();
        journey.push("Parking");
        // The badge counts a message that arrives in the background, although no offer follows
        // once the app is in front again.
        QCOMPARE(journey.badge(), 5);
        journey.moveToForeground();
        QVERIFY(!journey.sees(OFFER));

        journey.push("Cafeteria");
        QCOMPARE(journey.badge(), 6);
        journey.see("Ostrel Velder Message");
        journey.screenshot("new-message");
        journey.tap("Close");
        QCOMPARE(journey.navigationState(), "/states/help");

        journey.push("Payroll");
        journey.see(OFFER);
        journey.tap("View");
        QCOMPARE(journey.navigationState(), "/states/home");
        QVERIFY(!journey.sees(OFFER));
    }

    void streamComesBackWithWhatWasMissed()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.push("Parking");
        journey.tap("Close");

        journey.standIn.stop();
        // Sent between stop() and start(), so the badge reaches 6 only if the app catches up after
        // it reconnects.
        journey.standIn.sendMessage("Cafeteria", "Sent while the stream was down.");
        journey.standIn.start();
        journey.waitUntil([&] {
            // The devices' clock is moved on by hand in each poll; whatever the app times by it
            // would otherwise stand still.
            journey.devices.clock->advance(50ms);
            return journey.standIn.openStreamCount() == 1 && journey.badge() == 6;
        });
        journey.tap("Close");

        // A live push shows that the new stream delivers, and 7 that the missed message was not
        // counted twice.
        journey.push("Payroll");
        journey.see(OFFER);
        QCOMPARE(journey.badge(), 7);
    }
};

OSTREL_TEST(PushJourneyTest)
#include "PushJourneyTest.moc"

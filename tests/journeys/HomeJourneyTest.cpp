#include "app/base/constants/TestingConstants.h"
#include "tests/support/Journey.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestRegistry.h"

using support::Journey;
using tools::Benefits;
using tools::SampleEmployees;

namespace {
constexpr auto WARNING = "Please check back soon";
constexpr auto INBOX = "Messages";
constexpr auto WARNING_PAGE = "/android/NoMarketOrRetirementOptionWarning";
constexpr auto HOME_PAGE = "/android/Home";
} // namespace

class HomeJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void theWarningLastsUntilAFetchBringsBothSelections()
    {
        Journey journey(SampleEmployees::NO_MARKET);
        journey.seeText("the data is updated weekly");
        QVERIFY(!journey.sees(INBOX) && !journey.sees("Help"));
        // Page views are handed out once, so the call near the end returns only what came after
        // this one.
        QCOMPARE(journey.takePageViews(), QStringList({"/android/MarketSelection", WARNING_PAGE}));
        journey.screenshot("warning");

        journey.press(Qt::Key_Escape);
        journey.push("Not yet");
        journey.tap("Close");
        QVERIFY(journey.sees(WARNING));

        journey.standIn.employee(SampleEmployees::NO_MARKET).benefits.market = "36";
        journey.push("Your benefits are ready");
        journey.tap("View");
        QVERIFY(!journey.sees(WARNING));
        // The message closed under the warning is in the inbox as well.
        QVERIFY(journey.sees("Not yet") && journey.sees("Your benefits are ready"));
        QCOMPARE(journey.takePageViews(), QStringList{HOME_PAGE});
        journey.tap("Benefit Providers");
        QCOMPARE(journey.navigationState(), "/states/benefitProviders");
    }

    void aUserWithNeitherSelectionHasTheInboxOnlyAtTheStart()
    {
        Journey journey(SampleEmployees::NO_MARKET);
        // This employee has no market to begin with; now the retirement option goes too.
        journey.standIn.employee(SampleEmployees::NO_MARKET).benefits.retirementOption =
            Benefits::NONE;
        journey.restart();
        // Dropped, so that the list below covers the second restart alone.
        std::ignore = journey.takePageViews();

        journey.restart();
        QVERIFY(journey.sees(INBOX) && !journey.sees(WARNING));
        QCOMPARE(journey.takePageViews(),
                 QStringList({"/android/MarketSelection", WARNING_PAGE, HOME_PAGE}));

        journey.tap("Help");
        journey.tap("Home");
        QVERIFY(journey.sees(WARNING));
        QVERIFY(!journey.sees(INBOX) && !journey.sees("Help"));
    }

    void aClearedSelectionShowsAtTheNextArrival()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.standIn.employee(SampleEmployees::NASHVILLE).benefits.market = Benefits::NONE;
        journey.push("You are moving");
        journey.tap("Close");
        // The inbox stays although the market is gone; the warning waits until Home is entered
        // again.
        QVERIFY(journey.sees(INBOX));

        journey.tap("Help");
        journey.tap("Home");
        QVERIFY(journey.sees(WARNING));
    }

    void theTitleBandGivesWayInLandscape()
    {
        constexpr auto TITLE = "Your benefits, at hand";
        Journey journey(SampleEmployees::NASHVILLE);
        QVERIFY(journey.sees(TITLE));
        journey.turn();
        QVERIFY(!journey.sees(TITLE));
        journey.turn();
        QVERIFY(journey.sees(TITLE));
    }

    void theDeveloperMenuRunsTheChosenTestOnlyInDevelopment()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        QVERIFY(!journey.sees("Run") && !journey.sees("Developer test"));

        journey.restart({{"app/env", "dev"}});
        // Attached after the restart, to listen to the app that now runs, and before the first
        // Run, to miss nothing.
        const auto& log = support::NotificationLog::attach(
            journey.facade(), {app::TestingConstants::REFRESH_MESSAGES_LIST});
        journey.tap("Run");
        journey.tap("Developer test");
        journey.tap("2.Increment Badge Count");
        journey.tap("Run");
        journey.tap("1.Get New Messages");
        // Running test 2 and then choosing test 1 must send no refresh; the next Run sends exactly
        // one.
        QCOMPARE(log.heard.size(), 0);
        journey.tap("Run");
        QCOMPARE(log.heard.size(), 1);
        journey.screenshot("developer-menu");
    }
};

OSTREL_TEST(HomeJourneyTest)
#include "HomeJourneyTest.moc"

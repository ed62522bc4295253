/*
 * Tests two selector views by setting each into a running app in place of its screens. Selector
 * builds that arrangement: it starts the app, lays the view over the stage and registers its
 * mediator, and the tests then choose entries by tapping. What was chosen is read back from
 * BenefitProxy, and the page views tell whether a choice was counted as a visit.
 */
#include "app/model/BenefitProxy.h"
#include "app/view/BenefitProvidersSelectorMediator.h"
#include "app/view/MarketSelectorMediator.h"
#include "kit/event/ActionEvent.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

using namespace app;
using support::Journey;
using tools::SampleEmployees;

namespace {

constexpr auto PLACEHOLDER = "[Select one]";

/// The app with a selector in place of its screens, since none of them holds one.
template <typename Mediator>
struct Selector {
    Selector()
    {
        journey.application().navigator().setVisible(false);
        view.setParentItem(journey.application().skin());
        // Keeps the view beneath the pop-up layer, so that a pop-up is still drawn over it and
        // gets the taps.
        view.stackBefore(&journey.application().popUpLayer());
        const auto fill = [this] { view.setSize(platform::stage().size()); };
        // The view is the connection's context object, so the connection ends with it and fill
        // never runs on a destroyed view.
        QObject::connect(&platform::stage(), &platform::Stage::resized, &view, fill);
        fill();

        // Name and index must be set before the notification, since together they name the
        // registered mediator: "MarketSelectorMediator" and 1 give "MarketSelectorMediator1".
        view.setMediator(Mediator::NAME);
        view.setIndex(1);
        journey.facade().sendNotification(kit::Notifications::REGISTER_VIEW_MEDIATOR,
                                          static_cast<QObject*>(&view));
        // Taking the page views drops those of the start, so a test sees only what it caused.
        journey.takePageViews();
        journey.settle();
    }

    // The body runs before the members are destroyed, so the mediator goes while its view and the
    // app still exist.
    ~Selector() { journey.facade().removeMediator(QString(Mediator::NAME) + '1'); }

    const BenefitProxy& benefits() const { return journey.facade().template proxy<BenefitProxy>(); }
    QString skinState() const { return view.skin()->state(); }

    // The order of these two members matters: the app is built before the view and destroyed after
    // it.
    Journey journey{SampleEmployees::EXECUTIVE};
    typename Mediator::ViewType view;
};

} // namespace

class SelectorsJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void retirementGroupStartsOnTheStoredOneAndStoresAnother()
    {
        Selector<BenefitProvidersSelectorMediator> selector;
        Journey& journey = selector.journey;
        const QList<RetirementGroupVO>& groups = selector.benefits().benefitVO().retirementGroups;
        QCOMPARE(journey.description("Retirement group"), findById(groups, "4")->label);

        journey.tap("Retirement group");
        journey.screenshot("retirement-selector");
        // The placeholder is no choice: Done closes the list, the stored "4" stays, and no page
        // view is recorded.
        journey.tap(PLACEHOLDER);
        journey.tap("Done");
        journey.seeNo(PLACEHOLDER);
        QCOMPARE(selector.benefits().selectedRetirementGroupVO()->id, "4");
        QCOMPARE(journey.takePageViews(), QStringList());

        journey.tap("Retirement group");
        journey.tap(findById(groups, "2")->label);
        journey.tap("Done");
        QCOMPARE(selector.benefits().selectedRetirementGroupVO()->id, "2");
        QCOMPARE(journey.takePageViews(), QStringList{"/android/BenefitProviders"});
    }

    void openSpinnerFollowsTheOrientation()
    {
        Selector<BenefitProvidersSelectorMediator> selector;
        selector.journey.tap("Retirement group");
        QCOMPARE(selector.skinState(), "benefitSelectorOpenPortrait");
        selector.journey.turn();
        QCOMPARE(selector.skinState(), "benefitSelectorOpenLandscape");
        selector.journey.tap("Retirement group");
        // Turning changes the state of an open spinner only; a closed one stays closed.
        selector.journey.turn();
        QCOMPARE(selector.skinState(), "benefitSelectorClose");
    }

    void marketIdCountsOnlyTogetherWithTheList()
    {
        Selector<MarketSelectorMediator> selector;
        const QList<MarketVO> markets{{"", PLACEHOLDER}, {"1", "North"}, {"2", "South"}};
        const auto shown = [&] {
            // Runs one frame first, so that calls made since the last reading are judged together.
            selector.journey.frame();
            return selector.journey.description("Market");
        };

        selector.view.setMarkets(markets);
        selector.view.setMarketID("2");
        QCOMPARE(shown(), "South");
        // An ID without a list is not applied, so "South" stays.
        selector.view.setMarketID("1");
        QCOMPARE(shown(), "South");
        // The ID given alone is not remembered either: the new list falls back to the placeholder,
        // not to "North". Only list and ID within the same frame select an entry.
        selector.view.setMarkets(markets);
        QCOMPARE(shown(), PLACEHOLDER);
        selector.view.setMarkets(markets);
        selector.view.setMarketID("1");
        QCOMPARE(shown(), "North");
    }

    void marketIsConfirmedBeforeItIsStored()
    {
        Selector<MarketSelectorMediator> selector;
        Journey& journey = selector.journey;
        auto& mediator = dynamic_cast<MarketSelectorMediator&>(
            *journey.facade().retrieveMediator("MarketSelectorMediator1"));
        // None of the app's screens holds this view, so the test itself hands the view's actions
        // to the mediator; without this link the taps on its buttons would not reach onAction().
        platform::addEventListener(&selector.view, kit::ActionEvent::DO_ACTION, &selector.view,
                                   [&](kit::ActionEvent& event) { mediator.onAction(event); });
        const QList<MarketVO>& markets = selector.benefits().benefitVO().markets;
        selector.view.setMarkets(markets);

        journey.tap("Market");
        journey.screenshot("market-selector");
        // Done without a new choice just closes the list and asks for no confirmation.
        journey.tap("Done");
        QCOMPARE(selector.skinState(), "marketSelectorClose");
        QVERIFY(!journey.sees("Get started"));

        const QString label = findById(markets, "54")->label;
        journey.tap("Market");
        journey.tap(label);
        journey.tap("Done");
        journey.see("You have indicated you work in the " + label + " market.");
        // The choice is only pending here: the proxy keeps "3" until "Get started" is tapped, and
        // holds "54" after that.
        QCOMPARE(selector.benefits().selectedMarketVO()->id, "3");
        journey.screenshot("market-confirmation");

        journey.resize(Journey::LANDSCAPE);
        QCOMPARE(selector.view.skinPart("marketConfirmationComponent")->property("height"), 680);
        journey.tap("Get started");
        journey.see("Done");
        QCOMPARE(selector.benefits().selectedMarketVO()->id, "54");
        QCOMPARE(journey.takePageViews(),
                 QStringList({"/android/MarketConfirmation", "/android/Home"}));
    }
};

OSTREL_TEST(SelectorsJourneyTest)
#include "SelectorsJourneyTest.moc"

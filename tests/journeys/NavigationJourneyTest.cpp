/*
 * Moves between the screens by taps, keys and turns of the window, and checks that the navigation
 * state, the active view, the action bar and the registered mediators agree. The tests note the
 * home mediators right after the start, while the home screen is up, and hand them to
 * faultOfScreen, which judges a screen once it is at rest. Some tests act in the middle of a
 * slide: they use tapAt and let a chosen time pass, so that the next step falls inside the
 * transition.
 */
#include "app/base/constants/States.h"
#include "platform/mvc/Mediator.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

#include <QRandomGenerator>

using namespace std::chrono_literals;
using app::States;
using support::Journey;
using tools::SampleEmployees;

namespace {

constexpr auto QUESTION = "How do I register?";

platform::ViewNavigator& navigatorOf(Journey& journey)
{
    return journey.application().navigator();
}

/// Whether the action bar has the look that the active screen's styles of that suffix ask for.
bool hasBarLook(Journey& journey, const QString& suffix = {})
{
    // With the suffix "Home" the bar's chromeColor is compared with actionBarChromeColorHome,
    // without one with actionBarChromeColor. Both styles must fit.
    const platform::ActionBar& bar = navigatorOf(journey).actionBar();
    const platform::View& view = *navigatorOf(journey).activeView();
    return bar.getStyle("chromeColor") == view.getStyle("actionBarChromeColor" + suffix)
        && bar.getStyle("skinClass") == view.getStyle("actionBarSkinClass" + suffix);
}

/// What is wrong with the screen at rest; empty if nothing is.
QString faultOfScreen(Journey& journey, const QStringList& homeMediators)
{
    // What a state needs on top of the home mediators. A state without an entry, such as home,
    // gets an empty list and so needs those alone. The names are compared whole, number included.
    static const QHash<QString, QStringList> ownMediators{
        {States::HELP, {"HelpMediator1", "NavigationMediator5"}},
        {States::HELP_DETAILS, {"HelpDetailsMediator1", "NavigationMediator6"}},
        {States::OSTREL_VELDER, {"UseOstrelVelderMediator1", "NavigationMediator7"}},
        {States::BENEFIT_PROVIDERS,
         {"BenefitProvidersMediator1", "BenefitProvidersHomeMediator1", "NavigationMediator2"}},
    };

    const QString state = journey.navigationState();
    const platform::View* view = navigatorOf(journey).activeView();
    // A class derived from the mapped view passes too.
    if (!view->inherits(qPrintable("app::" + *States::getMappedViewBridgeFromState(state))))
        return state + " shows " + view->metaObject()->className();

    const QStringList registered = journey.screenMediators();
    // First what is missing, then, in the next loop, what is left over. The home mediators must
    // stay registered on every screen.
    for (const QString& name : homeMediators + ownMediators.value(state)) {
        if (!registered.contains(name))
            return state + " lacks " + name;
    }
    // Home mediators may serve items outside the active view. Any other mediator must belong to
    // something inside it; otherwise it has outlived its screen.
    for (const QString& name : registered) {
        QObject* mediated = journey.facade().retrieveMediator(name)->viewComponent();
        if (!homeMediators.contains(name)
            && !view->isAncestorOf(qobject_cast<QQuickItem*>(mediated)))
            return name + " serves a screen that has left";
    }
    // A view that stopped short of x = 0 or stayed hidden is a fault even if its mediators are
    // right.
    return view->x() == 0 && view->isVisible() ? QString() : state + " is not in its place";
}

} // namespace

class NavigationJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void goesToAnAnswerAndBackHome()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // Noted before the first tap, as this is the home screen's own set.
        const QStringList homeMediators = journey.screenMediators();
        QVERIFY(hasBarLook(journey, "Home"));
        QVERIFY(!journey.sees("Back"));

        journey.tap("Help");
        journey.see("Using the App");
        QVERIFY(hasBarLook(journey));

        journey.tap(QUESTION);
        journey.seeNo("Using the App");
        journey.seeText("ZIP code");
        QVERIFY(hasBarLook(journey));

        journey.tap("Information");
        journey.see("About Ostrel Velder");
        journey.tap("Ok");

        journey.tap("Back");
        journey.see("Using the App");
        journey.tap("Home");
        QVERIFY(hasBarLook(journey, "Home"));
        QCOMPARE(faultOfScreen(journey, homeMediators), "");
        // Opening the dialog counts as a page view but closing it does not: Information is
        // followed directly by the Help that Back leads to.
        QCOMPARE(journey.takePageViews(),
                 QStringList({"/android/Home", "/android/Help", "/android/HelpDetails",
                              "/android/Information", "/android/Help", "/android/Home"}));
    }

    void slidesFor450MillisecondsWithTheOldBarLeavingAsAPicture_data()
    {
        // The sign of travel is the direction: -600 takes the old screen out to the left, 600 to
        // the right.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qreal>("travel");
        QTest::newRow("forward") << "Home"
                                 << "Help" << -600.0;
        QTest::newRow("to the first view") << "Help"
                                           << "Home" << 600.0;
        QTest::newRow("as if back") << "Help"
                                    << "Benefit Providers" << 600.0;
    }

    void slidesFor450MillisecondsWithTheOldBarLeavingAsAPicture()
    {
        // Samples one slide at 90, 225, 449 and 450 ms. At 90 ms, a fifth of the time, the way
        // covered is 2 x 0.2 x 0.2 = 0.08 of the whole, so -48 for a travel of -600; at 225 ms it
        // is half.
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(qreal, travel);
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap(from);
        const platform::ViewNavigator& navigator = navigatorOf(journey);
        // Reads the children anew at each call, since the picture of the old bar is there only
        // during the slide.
        const auto barLayers = [&] { return navigator.actionBar().skin()->childItems(); };
        const auto layersAtRest = barLayers().size();
        // A strip from x = 200 to 400. Shifted by 48 either way it still lies inside a bar 600
        // wide, so it can be compared with the same strip taken before the tap.
        const QRect title(200, 0, 200, int(navigator.actionBar().height()));
        const QImage oldTitle = navigator.actionBar().snapshot().copy(title);

        journey.tapAt(Journey::centerOf(*journey.find(to)));
        journey.wait(90ms);
        QCOMPARE(barLayers().size(), layersAtRest + 1);
        QCOMPARE(barLayers().at(1)->x(), 0.08 * travel);
        QCOMPARE(navigator.actionBar().snapshot().copy(title.translated(qRound(0.08 * travel), 0)),
                 oldTitle);
        journey.wait(135ms);
        QCOMPARE(barLayers().at(1)->x(), 0.5 * travel);
        // The new view comes from the other side: with a travel of -600 it is at 300 when the old
        // bar's picture is at -300.
        QCOMPARE(navigator.activeView()->x(), -0.5 * travel);

        // 90 + 135 + 224 = 449 ms, the last moment at which the slide must still run. One more
        // millisecond ends it and takes the extra layer away.
        journey.wait(224ms);
        QVERIFY(navigator.isTransitioning());
        journey.wait(1ms);
        QVERIFY(!navigator.isTransitioning());
        QCOMPARE(barLayers().size(), layersAtRest);
    }

    void aTabTappedAsAMessageOpensLeadsToItsScreenAlone_data()
    {
        // The column "away" names another tab than "tab", so that the later tap really leaves the
        // screen.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("away");
        QTest::newRow("help") << "Help" << States::HELP << "Home";
        QTest::newRow("providers") << "Benefit Providers" << States::BENEFIT_PROVIDERS << "Help";
        QTest::newRow("guide") << "Use Ostrel Velder" << States::OSTREL_VELDER << "Help";
    }

    void aTabTappedAsAMessageOpensLeadsToItsScreenAlone()
    {
        constexpr auto MESSAGE = "Annual enrollment opens soon";
        QFETCH(QString, tab);
        QFETCH(QString, state);
        QFETCH(QString, away);
        Journey journey(SampleEmployees::NASHVILLE);
        const QStringList homeMediators = journey.screenMediators();
        const std::optional<int> unread = journey.badge();
        const QString readState = journey.description(MESSAGE);

        // The second tap comes 40 ms into the slide that the first one started. The tab has to
        // win: the message must not count as read, so neither its description nor the badge may
        // change.
        journey.tapAt(Journey::centerOf(*journey.find(MESSAGE)));
        journey.wait(40ms);
        journey.tapAt(Journey::centerOf(*journey.find(tab)));
        journey.settle();
        QCOMPARE(journey.navigationState(), state);
        QCOMPARE(faultOfScreen(journey, homeMediators), "");
        QCOMPARE(journey.badge(), unread);

        // Going on to two more screens brings out anything the interrupted slide has left behind.
        journey.tap(away);
        QCOMPARE(faultOfScreen(journey, homeMediators), "");
        journey.tap("Home");
        QCOMPARE(journey.navigationState(), States::HOME);
        QCOMPARE(journey.description(MESSAGE), readState);
        QCOMPARE(journey.badge(), unread);
    }

    void survivesRandomTapsKeysAndTurns_data()
    {
        QTest::addColumn<int>("seed");
        // Fixed seeds make the same choices in each run, and the row's name tells which one
        // failed.
        for (const int seed : {1, 2})
            QTest::addRow("seed %d", seed) << seed;
    }

    void survivesRandomTapsKeysAndTurns()
    {
        constexpr int STEPS = 200;
        // The pauses fall before, during and after a slide of 450 ms; 440 ms is just short of its
        // end. Zero is listed twice and so comes up in two of seven draws.
        constexpr std::array PAUSES{0ms, 0ms, 16ms, 100ms, 250ms, 440ms, 800ms};
        QFETCH(int, seed);
        QRandomGenerator random(seed);
        Journey journey(SampleEmployees::NASHVILLE);
        const QStringList homeMediators = journey.screenMediators();
        QQuickWindow& window = *journey.application().window();

        // In mid-slide there are two tab bars, so a finger goes where the tabs come to rest.
        QHash<int, QList<QPointF>> tabsByWidth;
        // Two passes with a turn after each, so both widths are measured and the window ends as it
        // began. The lists follow the order of the menu and need at least four tabs, as choices 0
        // to 3 index them below.
        for (int side = 0; side < 2; ++side, journey.turn()) {
            for (const app::TabItem& tab : journey.application().menuProviderComplete)
                tabsByWidth[window.width()].append(Journey::centerOf(*journey.find(tab.label)));
        }

        for (int step = 0; step < STEPS; ++step) {
            // 0 to 3 tap a tab, 4 turns the window, 6 and 7 tap the question if it is seen. What
            // remains, 5 or a missing question, goes back. An open dialog comes before all of
            // these.
            const int choice = random.bounded(8);
            if (journey.application().popUpLayer().topModal())
                journey.tap(journey.names().last());
            else if (choice < 4)
                journey.tapAt(tabsByWidth[window.width()].at(choice));
            else if (choice == 4)
                window.resize(window.size().transposed());
            else if (choice > 5 && journey.sees(QUESTION))
                journey.tapAt(
                    {window.width() / 2.0, Journey::centerOf(*journey.find(QUESTION)).y()});
            else
                journey.strike(Qt::Key_Back);

            journey.wait(PAUSES.at(random.bounded(int(PAUSES.size()))));
            // In mid-slide two screens are present, so the check waits for a step that ends at
            // rest.
            if (!navigatorOf(journey).isTransitioning())
                QCOMPARE(faultOfScreen(journey, homeMediators), "");
        }

        journey.settle();
        // Stops at the first failed check as well, so that a dialog that will not close cannot
        // keep the loop going forever.
        while (journey.application().popUpLayer().topModal() && !QTest::currentTestFailed())
            journey.tap(journey.names().last());
        // After all the disorder, an ordinary walk must still end at the right screen.
        journey.tap("Home");
        journey.tap("Help");
        journey.tap(QUESTION);
        QCOMPARE(journey.navigationState(), States::HELP_DETAILS);
        QCOMPARE(faultOfScreen(journey, homeMediators), "");
    }
};

OSTREL_TEST(NavigationJourneyTest)
#include "NavigationJourneyTest.moc"

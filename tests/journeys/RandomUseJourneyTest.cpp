/*
 * Uses the app at random and checks after each step that the screen shows no fault. Monkey draws
 * the gestures from one seeded generator, so a seed fixes the sequence of draws. The steps are
 * split into rounds, and after each round findTheWayHome() must reach the home screen from
 * wherever the app was left, before visitEveryTab() walks the tabs from there. The helpers report
 * failure through the test's own failed state, which the loops ask about.
 */
#include "app/base/constants/States.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

#include <QRandomGenerator>

#include <array>

using namespace std::chrono_literals;
using support::Journey;
using tools::SampleEmployees;

namespace {

constexpr int ROUNDS = 4;
/// Up to a little over the slides' 450 ms: taps land inside the inbox's 100 ms, the guide's
/// 250 ms, the slides and the frames between.
constexpr auto LONGEST_PAUSE = 480;
// Tab is listed twice and so comes up in two draws out of ten, twice as often as any other key
// here.
constexpr std::array KEYS{Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                          Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,
                          Qt::Key_End,    Qt::Key_7};
constexpr std::array SIZES{Journey::PORTRAIT, Journey::LANDSCAPE, Journey::PHONE,
                           Journey::PHONE.transposed()};

/// Uses the app without any plan, and mostly without waiting for it.
class Monkey {
public:
    Monkey(Journey& journey, int seed)
        : m_journey(journey)
        , m_random(seed)
    {
    }

    // Of 100 equally likely draws, 55 tap a named item, 8 tap any point, 25 strike a key, 4 resize
    // the window, 4 drag and 4 send a message.
    void act()
    {
        const int choice = m_random.bounded(100);
        if (choice < 55)
            tapSomething();
        else if (choice < 63)
            m_journey.tapAt(anywhere());
        else if (choice < 88)
            m_journey.strike(anyOf(KEYS));
        else if (choice < 92)
            m_journey.application().window()->resize(anyOf(SIZES));
        else if (choice < 96)
            drag();
        else
            m_journey.standIn.sendMessage("News",
                                          "<b>Read</b> <a href='https://example.com'>this</a>");
        // One step in four has no pause at all; the others wait 1 to 479 ms, since the upper bound
        // is excluded.
        const int pause = m_random.bounded(4) == 0 ? 0 : m_random.bounded(1, LONGEST_PAUSE);
        m_journey.wait(std::chrono::milliseconds(pause));
    }

private:
    template <typename List>
    typename List::value_type anyOf(const List& list)
    {
        // The bound is excluded, so the index stays within the list, but the list must not be
        // empty.
        return list[m_random.bounded(int(list.size()))];
    }

    QPointF anywhere()
    {
        // Read anew for each point, because an earlier step may have resized the window.
        const QSizeF size = m_journey.application().size();
        const qreal x = m_random.bounded(size.width() - 1);
        return {x, m_random.bounded(size.height() - 1)};
    }

    void tapSomething()
    {
        const QStringList names = m_journey.names();
        if (names.isEmpty())
            return;
        const QPointF point = Journey::centerOf(*m_journey.find(anyOf(names)));
        // An item can be listed while its centre lies outside the window, for example when it is
        // scrolled away; such a draw is skipped and the step only pauses.
        if (m_journey.application().boundingRect().adjusted(0, 0, -1, -1).contains(point))
            m_journey.tapAt(point);
    }

    void drag()
    {
        const QPointF from = anywhere();
        if (m_random.bounded(2))
            m_journey.drag(from, anywhere());
        else
            m_journey.dragByFinger(from, anywhere());
    }

    Journey& m_journey;
    QRandomGenerator m_random;
};

/// Every screen can be left for home, and every pop-up closed, by the controls that it offers.
void findTheWayHome(Journey& journey)
{
    // The random steps may have left any of the four sizes, so the search starts from a known one.
    journey.resize(Journey::PORTRAIT);
    journey.waitUntil([&] {
        // The order matters: the buttons of a pop-up are tried before "Home". Each poll taps at
        // most one control, settles and looks again, so a pop-up over another screen takes one
        // poll to close and a later one to go home.
        for (const char* way : {"Ok", "Close", "No", "Home"}) {
            if (journey.sees(way)) {
                journey.tapAt(Journey::centerOf(*journey.find(way)));
                break;
            }
        }
        journey.settle();
        return !journey.application().popUpLayer().topModal()
            && journey.navigationState() == app::States::HOME;
    });
    QVERIFY(journey.application().getActiveView()->inherits("app::HomeViewBridge"));
    QVERIFY(journey.sees("Information"));
}

/// Each tab leads to its own screen, and home again.
void visitEveryTab(Journey& journey)
{
    const QList<app::TabItem>& tabs = journey.application().menuProviderComplete;
    // The walk is skipped without failing unless every tab's label is in sight.
    if (!std::ranges::all_of(tabs,
                             [&](const app::TabItem& tab) { return journey.sees(tab.label); }))
        return;
    for (const app::TabItem& tab : tabs) {
        journey.tap(tab.label);
        // The guide's notices.
        while (journey.application().popUpLayer().topModal() && !QTest::currentTestFailed())
            journey.tap("Ok");
        QCOMPARE(journey.faultOfScreen(), "");
        // A tab holds an action, while the navigator reports a state: "/actions/goto/help" becomes
        // "/states/help".
        const QString state = QString(tab.data).replace("/actions/goto/", "/states/");
        QCOMPARE(journey.navigationState(), state);
        // The state alone does not show which view is up, so the class mapped to that state is
        // checked as well.
        QVERIFY(journey.application().getActiveView()->inherits(
            qPrintable("app::" + *app::States::getMappedViewBridgeFromState(state))));
    }
    journey.tap(tabs.first().label);
}

} // namespace

/// OSTREL_RANDOM_STEPS makes the runs longer, and OSTREL_RANDOM_SEED makes them other ones.
class RandomUseJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void leavesAWorkingApp_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("environment");
        QTest::newRow("registered") << SampleEmployees::EXECUTIVE << "prod";
        QTest::newRow("developer") << SampleEmployees::NASHVILLE << "dev";
        QTest::newRow("new device") << Journey::NEW_DEVICE << "dev";
    }

    void leavesAWorkingApp()
    {
        QFETCH(QString, employee);
        QFETCH(QString, environment);
        // An unset or unreadable variable counts as 0, so 200 is the minimum: 50 steps in each
        // round. A value of 1000 gives 250, and one of 100 is raised to 200.
        const int steps = std::max(qEnvironmentVariableIntValue("OSTREL_RANDOM_STEPS"), 200);
        Journey journey(employee, {{"app/env", environment}});
        Monkey monkey(journey, qEnvironmentVariableIntValue("OSTREL_RANDOM_SEED"));

        // A failed check inside a helper returns from that helper only, so both loops ask for the
        // failure themselves and stop there.
        for (int round = 0; round < ROUNDS && !QTest::currentTestFailed(); ++round) {
            for (int step = 0; step < steps / ROUNDS && !QTest::currentTestFailed(); ++step) {
                monkey.act();
                QCOMPARE(journey.faultOfScreen(), "");
            }
            findTheWayHome(journey);
            visitEveryTab(journey);
        }
    }
};

OSTREL_TEST(RandomUseJourneyTest)
#include "RandomUseJourneyTest.moc"

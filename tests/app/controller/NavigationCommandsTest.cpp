/*
 * Starts the app's model and state machine without screens and walks through the states by sending
 * actions. Navigation builds the device twins, then the facade, and runs the start-up, and go()
 * sends one action for each word it is given. The tests watch three things: which actions lead to
 * a move, in which order a move is announced, and which page is reported to analytics for each
 * state. The start-up itself already reports a page, which a test has to allow for.
 */
#include "app/controller/shell/NavigationCommands.h"

#include "app/controller/shell/StartupCommands.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/BenefitTypeVO.h"
#include "app/shell/ApplicationFacade.h"
#include "platform/mvc/StateMachine.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using namespace app;
using platform::StateMachine;

namespace {

/// The app's start-up without an application object: the model and the machine, and no screens.
struct Navigation {
    explicit Navigation(const platform::Settings& settings = {})
        : devices(settings)
    {
        // The null pointer stands for the application object, so a test here can reach only what
        // works without screens.
        facade->startup(nullptr);
    }

    // Takes targets separated by spaces, and sends them in turn. An action that the present state
    // has no transition for changes nothing and raises no error, so a caller has to check where it
    // arrived.
    void go(const QString& targets) const
    {
        for (const QString& target : targets.split(' ', Qt::SkipEmptyParts))
            facade->sendNotification(StateMachine::ACTION, {}, "/actions/goto/" + target);
    }

    // Asks the proxy and not the machine, so it gives the state that the app has recorded.
    QString state() const { return facade->proxy<NavigationProxy>().state(); }

    // Comes before the facade, so the twins and settings are in place when the start-up runs, and
    // remain until the facade is released.
    support::TestDevices devices;
    const std::shared_ptr<ApplicationFacade> facade =
        ApplicationFacade::getInstance(platform::commandClass<StartupCommand>());
};

} // namespace

class NavigationCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void movesOnlyAlongItsTransitions_data()
    {
        // A row is named after the state under test. "way" leads there from home, and "targets"
        // lists the states that can be reached from it, in the order in which the test tries them.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("targets");
        QTest::newRow("home") << ""
                              << "benefitProviders help message ostrelVelder registration";
        QTest::newRow("registration") << "registration"
                                      << "home";
        QTest::newRow("benefitProviders") << "benefitProviders"
                                          << "benefitProvidersDetail help home ostrelVelder";
        // The target that leads here is benefitProvidersDetait, while the state's own name ends in
        // Detail. The test tries both words, and a move by each would list the state twice.
        QTest::newRow("benefitProvidersDetail") << "benefitProviders benefitProvidersDetait"
                                                << "benefitProviders help home ostrelVelder";
        QTest::newRow("message") << "message"
                                 << "benefitProviders help home ostrelVelder";
        QTest::newRow("help") << "help"
                              << "benefitProviders helpDetails home message ostrelVelder";
        QTest::newRow("helpDetails") << "help helpDetails"
                                     << "benefitProviders help home ostrelVelder";
        QTest::newRow("ostrelVelder") << "ostrelVelder"
                                      << "benefitProviders help home";
    }

    void movesOnlyAlongItsTransitions()
    {
        QFETCH(QString, way);
        const Navigation navigation;
        const auto& moves =
            support::NotificationLog::attach(*navigation.facade, {StateMachine::CHANGED});

        QStringList reached;
        for (const char* target :
             {"benefitProviders", "benefitProvidersDetait", "benefitProvidersDetail", "help",
              "helpDetails", "home", "marketSelector", "message", "ostrelVelder", "registration"}) {
            // Begins again from home for each target, since the last one may have moved. This
            // works because all the other states have a transition to home, and at home the action
            // does nothing.
            navigation.go("home " + way);
            QCOMPARE(navigation.state(), QString("/states/") + QTest::currentDataTag());
            // Counted after the walk, so that only a move caused by the target itself is seen.
            const auto movesBefore = moves.heard.size();
            navigation.go(target);
            if (moves.heard.size() > movesBefore)
                reached.append(navigation.state().section('/', -1));
        }
        QTEST(reached.join(' '), "targets");
    }

    void recordsTheStateBeforeAnyMediatorHearsOfIt()
    {
        const Navigation navigation;
        // The app's own notifications come first and the machine's CHANGED last. A listener to
        // CHANGED therefore finds the proxy already up to date.
        const QStringList order{"/navigation/state/exiting", "/navigation/state/entering",
                                "/navigation/state/changed", "/navigation/updated",
                                "setGoogleAnalytics",        StateMachine::CHANGED};
        // Attached after the start-up, whose own move would otherwise stand in the log.
        auto& log = support::NotificationLog::attach(*navigation.facade, order);
        navigation.go("help");
        QCOMPARE(log.takeNames(), order);
    }

    void reportsThePageOfEachState()
    {
        const Navigation navigation(platform::Settings({{"app/device", "kiosk"}}));
        ApplicationFacade& facade = *navigation.facade;
        navigation.go("registration home");
        // Settings are read once a run.
        platform::runtime().settings().set("app/device", "phone");

        facade.proxy<RegistrationProxy>().setRegistrationId("token");
        navigation.go("benefitProviders home");

        // The page depends on the selections as well as on the state. Before a market and a group
        // are chosen, the walk gives BenefitsSelection and MarketSelection, and afterwards the
        // same targets give BenefitProviders and Home.
        facade.sendNotification("updateMarket", "3");
        facade.sendNotification("updateRetirementGroup", "4");
        // Both texts of the type become parts of the detail page's path, /Health/Dental.
        facade.sendNotification("updateSelectedBenefitTypeVO", BenefitTypeVO{"Health", "Dental"});
        navigation.go("benefitProviders benefitProvidersDetait help helpDetails ostrelVelder home "
                      "message");

        QCOMPARE(navigation.devices.analytics->pages,
                 QStringList({"/kiosk/Registration", "/kiosk/BenefitsSelection",
                              "/kiosk/MarketSelection", "/kiosk/BenefitProviders",
                              "/kiosk/BenefitProvidersDetail/Health/Dental", "/kiosk/Help",
                              "/kiosk/HelpDetails", "/kiosk/UseOstrelVelder", "/kiosk/Home",
                              "/kiosk/Message"}));
    }

    void reportsNeitherARepeatNorWhatIsNoPage()
    {
        const Navigation navigation;
        // A page is compared with the last one reported. The second "/a" is dropped, since the
        // empty, absent and numeric bodies between do not count as pages, but the last one is
        // reported because "/b" came before it.
        for (const QVariant& body : QVariantList{"/a", "", {}, 7, "/a", "/b", "/a"})
            navigation.facade->sendNotification("setGoogleAnalytics", body);
        // Leaves out the page that the start-up reported.
        QCOMPARE(navigation.devices.analytics->pages.mid(1), QStringList({"/a", "/b", "/a"}));
    }
};

OSTREL_TEST(NavigationCommandsTest)
#include "NavigationCommandsTest.moc"

/*
 * Defines which screen may follow which, starts the state machine on that table, and follows its
 * moves. When the machine changes state, the new name is stored in NavigationProxy and then
 * translated into an analytics page, which goes out as a further notification. The page depends on
 * the registration and benefit proxies as well as on the state, so both must be registered by
 * then.
 */
#include "app/controller/shell/NavigationCommands.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/base/constants/States.h"
#include "app/model/BenefitProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "platform/mvc/StateMachine.h"

namespace app {

namespace {

/// An action, and the state that it leads to.
using Transition = std::pair<QString, QString>;

// Gives each state the same three notification names, so one command per phase can serve the whole
// machine.
platform::State state(const QString& name, std::initializer_list<Transition> transitions)
{
    return {name, NavigationNotifs::ENTERING, NavigationNotifs::EXITING, NavigationNotifs::CHANGED,
            transitions};
}

/// No state leads to itself, so an action that arrives twice moves the machine once.
QList<platform::State> navigationStates()
{
    const Transition home{Actions::GOTO_HOME, States::HOME};
    const Transition registration{Actions::GOTO_REGISTRATION, States::REGISTRATION};
    const Transition message{Actions::GOTO_MESSAGE, States::MESSAGE};
    const Transition help{Actions::GOTO_HELP, States::HELP};
    const Transition helpDetails{Actions::GOTO_HELP_DETAILS, States::HELP_DETAILS};
    const Transition providers{Actions::GOTO_BENEFIT_PROVIDERS, States::BENEFIT_PROVIDERS};
    const Transition providersDetail{Actions::GOTO_BENEFIT_PROVIDERS_DETAIL,
                                     States::BENEFIT_PROVIDERS_DETAIL};
    const Transition decisionTree{Actions::GOTO_OSTREL_VELDER, States::OSTREL_VELDER};

    // A state lists the actions that it answers. HELP_DETAILS can be reached from HELP alone,
    // BENEFIT_PROVIDERS_DETAIL from BENEFIT_PROVIDERS alone, and REGISTRATION from HOME alone. A
    // new screen needs an entry here and a place in the list of each state that leads to it.
    return {
        state(States::HOME, {message, registration, help, providers, decisionTree}),
        state(States::REGISTRATION, {home}),
        state(States::BENEFIT_PROVIDERS, {home, providersDetail, help, decisionTree}),
        state(States::BENEFIT_PROVIDERS_DETAIL, {providers, home, help, decisionTree}),
        state(States::MESSAGE, {home, help, providers, decisionTree}),
        state(States::HELP, {home, message, helpDetails, providers, decisionTree}),
        state(States::HELP_DETAILS, {help, home, providers, decisionTree}),
        state(States::OSTREL_VELDER, {help, home, providers}),
    };
}

} // namespace

void InjectFSMCommand::execute(const platform::Notification&)
{
    // The machine is registered as a mediator, so the facade owns it from here on. HOME is its
    // initial state.
    facade().registerMediator(
        std::make_unique<platform::StateMachine>(navigationStates(), States::HOME));
}

void ChangedFSMStateCommand::execute(const platform::Notification& notification)
{
    auto& navigation = proxy<NavigationProxy>();
    // The notification's type carries the new state's name. It is stored first because the next
    // line reads it back from the proxy.
    navigation.setState(notification.type);
    if (const QString page = pageOf(navigation.state()); !page.isEmpty())
        sendNotification(ApplicationNotifs::SET_GOOGLE_ANALYTICS, page);
}

// Several states stand for more than one page. HOME reports the registration page on a first run,
// the market selection while no market is chosen, and the home page after that.
QString ChangedFSMStateCommand::pageOf(const QString& state) const
{
    using Pages = GoogleAnalyticConstants;
    const auto& benefits = proxy<BenefitProxy>();
    const BenefitTypeVO& type = benefits.selectedHealthBenefitTypeVO();

    const AnalyticsPage& inbox =
        benefits.isMarketSelected() ? Pages::HOME : Pages::MARKET_SELECTION;
    // The first run outranks the market: even with a market selected, an unregistered start counts
    // as registration.
    const AnalyticsPage& home =
        proxy<RegistrationProxy>().isFirstRun() ? Pages::REGISTRATION : inbox;
    const AnalyticsPage& providers =
        benefits.isRetirementGroupSelected() ? Pages::BENEFIT_PROVIDERS : Pages::BENEFITS_SELECTION;

    // The table is built anew on each call, as its values depend on the current selection; a
    // static one would freeze the first answer. With the group "health" and the id "7", the detail
    // page's name ends in "/health/7".
    const QHash<QString, QString> pages{
        {States::HOME, home.name()},
        {States::MESSAGE, Pages::MESSAGE.name()},
        {States::BENEFIT_PROVIDERS, providers.name()},
        {States::BENEFIT_PROVIDERS_DETAIL,
         Pages::BENEFIT_PROVIDERS_DETAIL.name() + '/' + type.overallGroup + '/' + type.id},
        {States::HELP, Pages::HELP.name()},
        {States::HELP_DETAILS, Pages::HELP_DETAILS.name()},
        {States::OSTREL_VELDER, Pages::USE_OSTREL_VELDER.name()},
    };
    // A state that is not in the table gives an empty string, and the caller then reports nothing.
    return pages.value(state);
}

void UpdateNavigationCommand::execute(const platform::Notification& notification)
{
    // Under any other notification name the body is left unread and the model unchanged.
    if (notification.name == NavigationNotifs::UPDATE)
        proxy<NavigationProxy>().update(notification.body.value<kit::NameValuePairVO>());
}

} // namespace app

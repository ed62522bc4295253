/*
 * Brings the application up in one pass. The main command fills in the command map and queues
 * three steps, which build and load the proxies, attach the application's mediator and start the
 * state machine. The steps share their results through the facade, so each relies on what the
 * earlier ones registered there.
 */
#include "app/controller/shell/StartupCommands.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/DecisionTreeNotifs.h"
#include "app/controller/model/DecisionTreeCommands.h"
#include "app/controller/model/ShowSelectedQuestionCommand.h"
#include "app/controller/shell/NavigationCommands.h"
#include "app/controller/shell/SetGoogleAnalyticsCommand.h"
#include "app/controller/shell/ViewMediatorCommands.h"
#include "app/model/BenefitProxy.h"
#include "app/model/DecisionTreeProxy.h"
#include "app/model/GoogleAnalyticsProxy.h"
#include "app/model/HelpProxy.h"
#include "app/model/MessageProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/shell/OstrelVelder.h"
#include "app/view/ApplicationMediator.h"
#include "kit/framework/Notifications.h"

namespace app {

namespace {

// The number of topics is taken from the list, so the two cannot disagree: {5, 3} gives a count of
// 2. Another topic needs just another entry.
std::unique_ptr<HelpVO> helpTopics()
{
    const QList<int> questionCounts{5, 3};
    return std::make_unique<HelpVO>(int(questionCounts.size()), questionCounts);
}

} // namespace

void StartupCommand::initializeMacroCommand()
{
    platform::Facade& hub = facade();
    hub.registerCommand<RegisterViewMediatorCommand>(kit::Notifications::REGISTER_VIEW_MEDIATOR);
    hub.registerCommand<RemoveViewMediatorCommand>(kit::Notifications::REMOVE_VIEW_MEDIATOR);
    hub.registerCommand<SetGoogleAnalyticsCommand>(ApplicationNotifs::SET_GOOGLE_ANALYTICS);
    hub.registerCommand<ShowSelectedQuestionCommand>(
        ApplicationNotifs::SHOW_SELECTED_QUESTION_DETAIL);
    hub.registerCommand<DecisionTreeGetLinksCommand>(DecisionTreeNotifs::GET_LINKS);
    hub.registerCommand<DecisionTreeGetScreenCommand>(DecisionTreeNotifs::GET_SCREEN);

    // These come after the registrations above because the steps can already send such
    // notifications. Entering the first state, for example, may report a page through
    // SET_GOOGLE_ANALYTICS.
    addSubCommand<PrepModelCommand>();
    addSubCommand<PrepViewCommand>();
    addSubCommand<InjectFSMCommand>();
}

void PrepModelCommand::execute(const platform::Notification&)
{
    // All proxies are registered before any of them loads, so one that looks up another while
    // loading will find it.
    facade().registerProxy(std::make_unique<NavigationProxy>());
    facade().registerProxy(std::make_unique<RegistrationProxy>());
    facade().registerProxy(std::make_unique<MessageProxy>());
    facade().registerProxy(std::make_unique<HelpProxy>(helpTopics()));
    facade().registerProxy(std::make_unique<BenefitProxy>());
    facade().registerProxy(std::make_unique<GoogleAnalyticsProxy>());
    facade().registerProxy(std::make_unique<DecisionTreeProxy>(DecisionTreeVO()));

    auto& registration = proxy<RegistrationProxy>();
    // Loading comes first because isFirstRun and registrationId are read from this proxy below.
    registration.loadInitialValues();
    proxy<BenefitProxy>().loadInitialValues();
    // The stored messages are loaded before new ones are asked for, so an answer meets an inbox
    // that is already filled.
    proxy<MessageProxy>().loadMessages();
    // On a first run there is no registration to fetch for, so the request is left out.
    if (!registration.isFirstRun())
        proxy<MessageProxy>().getNewMessages(registration.registrationId());
}

void PrepViewCommand::execute(const platform::Notification& notification)
{
    // A body of another type gives null, and then no mediator is registered. The mediator is built
    // on the object itself, which main keeps until the event loop has ended.
    if (auto* application = notification.body.value<OstrelVelder*>())
        facade().registerMediator(std::make_unique<ApplicationMediator>(*application));
}

} // namespace app

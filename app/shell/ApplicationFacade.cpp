/*
 * Creates the shared facade on demand and maps the notifications for startup, the model and
 * navigation to their commands.
 */
#include "app/shell/ApplicationFacade.h"

#include "app/base/constants/NavigationNotifs.h"
#include "app/controller/model/ModelCommands.h"
#include "app/controller/shell/NavigationCommands.h"
#include "platform/mvc/StateMachine.h"

namespace app {

ApplicationFacade::ApplicationFacade()
{
    registerCommand(STARTUP, commandClassHolder);
    registerModelCommands(*this);
    registerCommand<UpdateNavigationCommand>(NavigationNotifs::UPDATE);
    registerCommand<ExitingFSMStateCommand>(NavigationNotifs::EXITING);
    registerCommand<EnteringFSMStateCommand>(NavigationNotifs::ENTERING);
    registerCommand<ChangedFSMStateCommand>(platform::StateMachine::CHANGED);
}

std::shared_ptr<ApplicationFacade>
ApplicationFacade::getInstance(platform::CommandClass startupCommand)
{
    // Weak, so that this variable does not keep the facade alive. Once the last holder lets go,
    // the next call creates a new one.
    static std::weak_ptr<ApplicationFacade> instance;

    // Must come before the creation below, as the constructor reads it to map STARTUP.
    commandClassHolder = std::move(startupCommand);
    std::shared_ptr<ApplicationFacade> facade = instance.lock();
    if (!facade) {
        // The constructor is private, which rules out std::make_shared.
        facade.reset(new ApplicationFacade);
        instance = facade;
    }
    return facade;
}

void ApplicationFacade::startup(QObject* application)
{
    sendNotification(STARTUP, application);
}

} // namespace app

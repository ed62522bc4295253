/*
 * Ties the account and calculator-data notifications to their commands when the facade is built,
 * before the constructor of a derived facade runs. Startup itself only sends a notification; no
 * command is registered for it here.
 */
#include "kit/framework/CalculatorFacade.h"

#include "kit/framework/CalculatorCommands.h"
#include "kit/framework/Notifications.h"

namespace kit {

CalculatorFacade::CalculatorFacade()
{
    registerCommand<LoginCommand>(Notifications::LOGIN);
    registerCommand<RegisterCommand>(Notifications::REGISTER);
    registerCommand<LogoutCommand>(Notifications::LOGOUT);
    registerCommand<InitialiseCommand>(Notifications::INITIALISE);
    registerCommand<UserDataRetrieveCommand>(Notifications::USERDATA_RETRIEVE);
    registerCommand<UserDataRetrieveCompleteCommand>(Notifications::USERDATA_RETRIEVE_FAILED);
    registerCommand<UserDataSaveCommand>(Notifications::USERDATA_SAVE);
    registerCommand<UserInfoRetrieveCommand>(Notifications::USERINFO_RETRIEVE);
    // Both outcomes of a save share one command, which tells them apart by the notification's
    // name.
    registerCommand<UserDataSaveCompleteCommand>(Notifications::USERDATA_SAVED);
    registerCommand<UserDataSaveCompleteCommand>(Notifications::USERDATA_SAVE_FAILED);
    registerCommand<UserInfoDeleteCommand>(Notifications::USERINFO_DELETE);
    registerCommand<ListSaveCommand>(Notifications::LIST_SAVE);
}

void CalculatorFacade::startup(QObject* application)
{
    sendNotification(Notifications::STARTUP, application);
}

} // namespace kit

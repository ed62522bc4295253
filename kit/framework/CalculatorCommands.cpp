/*
 * Turns notifications into calls on the user and calculator proxies. Each command looks its
 * proxies up anew when it runs and keeps no state of its own; what lasts between commands is the
 * user proxy's current profile name. A retrieve or save request sets that name before the answer
 * is known, and the commands for the outcome then keep it or clear it.
 */
#include "kit/framework/CalculatorCommands.h"

#include "kit/framework/CalculatorProxy.h"
#include "kit/framework/Notifications.h"
#include "kit/framework/UserProxy.h"
#include "kit/vo/LoginVO.h"
#include "kit/vo/RegisterVO.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

namespace {

// Empty when the body does not convert to the record type, which lets a caller treat a wrong or
// absent body as nothing to do.
template <typename Record>
std::optional<Record> bodyAs(const Notification& notification)
{
    if (!notification.body.canConvert<Record>())
        return std::nullopt;
    return notification.body.value<Record>();
}

// The work gets references and need not test them: if either proxy is missing, it is not run.
void withBothProxies(Facade& facade, const std::function<void(CalculatorProxy&, UserProxy&)>& work)
{
    auto* calculator = facade.retrieveProxy<CalculatorProxy>();
    auto* user = facade.retrieveProxy<UserProxy>();
    if (calculator && user)
        work(*calculator, *user);
}

// The member pointer picks retrieving or saving; the rest is the same for both. An absent body
// stops here, before the current profile changes.
void requestProfile(Facade& facade, const Notification& notification,
                    void (CalculatorProxy::*request)(const QString& profile))
{
    if (isNone(notification.body))
        return;

    const QString profile = toText(notification.body);
    withBothProxies(facade, [&](CalculatorProxy& calculator, UserProxy& user) {
        (calculator.*request)(profile);
        // Set without waiting for the answer; the completion commands read or clear this name
        // later.
        user.setProfileID(profile);
    });
}

} // namespace

void LoginCommand::execute(const Notification& notification)
{
    auto* user = facade().retrieveProxy<UserProxy>();
    if (const auto login = bodyAs<LoginVO>(notification); user && login)
        user->login(login->userName, login->password, login->returnNotif);
}

void RegisterCommand::execute(const Notification& notification)
{
    auto* user = facade().retrieveProxy<UserProxy>();
    if (const auto account = bodyAs<RegisterVO>(notification); user && account) {
        user->registerUser(account->userName, account->password, account->email, account->dob,
                           account->gender, account->newsletter, account->returnNotif);
    }
}

void LogoutCommand::execute(const Notification&)
{
    if (auto* user = facade().retrieveProxy<UserProxy>())
        user->logout();
}

void InitialiseCommand::execute(const Notification&)
{
    withBothProxies(facade(), [](CalculatorProxy& calculator, UserProxy& user) {
        calculator.initialise();
        user.initUserInfo();
        user.setProfileID({});
    });
}

void UserDataRetrieveCommand::execute(const Notification& notification)
{
    requestProfile(facade(), notification, &CalculatorProxy::getUserData);
}

void UserDataRetrieveCompleteCommand::execute(const Notification& notification)
{
    auto* user = facade().retrieveProxy<UserProxy>();
    // Tests the name itself, so registering this command for a successful retrieval too would
    // leave the profile alone.
    if (user && notification.name == Notifications::USERDATA_RETRIEVE_FAILED)
        user->setProfileID({});
}

void UserDataSaveCommand::execute(const Notification& notification)
{
    requestProfile(facade(), notification, &CalculatorProxy::saveUserData);
}

void UserInfoRetrieveCommand::execute(const Notification&)
{
    if (auto* user = facade().retrieveProxy<UserProxy>())
        user->getUserInfo();
}

void UserDataSaveCompleteCommand::execute(const Notification& notification)
{
    auto* user = facade().retrieveProxy<UserProxy>();
    // A name already in the list needs no follow-up, whatever the outcome: saving over a known
    // profile neither fetches the names again nor clears the current one.
    if (!user || user->hasProfile(user->profileID()))
        return;

    // For a new name, success leads on to UserInfoRetrieveCommand through the facade; any other
    // notification counts as a failure.
    if (notification.name == Notifications::USERDATA_SAVED)
        sendNotification(Notifications::USERINFO_RETRIEVE);
    else
        user->setProfileID({});
}

void UserInfoDeleteCommand::execute(const Notification& notification)
{
    auto* user = facade().retrieveProxy<UserProxy>();
    if (user && !isNone(notification.body))
        user->deleteUserInfo(toText(notification.body));
}

void ListSaveCommand::execute(const Notification&)
{
    if (auto* calculator = facade().retrieveProxy<CalculatorProxy>())
        calculator->saveUserList();
}

} // namespace kit

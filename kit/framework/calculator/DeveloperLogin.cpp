/*
 * Chains a login, a request for the app data and a logout, the last two being started by the
 * answer to the login. start() and handleAnswer() each choose between the bridge and HTTP anew,
 * since the proxy is the one thing they share. The busy cursor shown by start() is removed by
 * handleFault() or, after a login, by the receiver of the app data.
 */
#include "kit/framework/calculator/DeveloperLogin.h"

#include "kit/framework/Notifications.h"
#include "kit/service/CalculatorDataService.h"
#include "kit/service/CalculatorDataServiceMobile.h"
#include "kit/service/KitSettings.h"
#include "kit/service/ServiceUtils.h"
#include "kit/service/UserService.h"
#include "kit/util/ConfigUtils.h"
#include "platform/device/Runtime.h"

using namespace platform;

namespace kit {

DeveloperLogin::DeveloperLogin(CalculatorProxy& proxy)
    : m_proxy(proxy)
{
}

void DeveloperLogin::start() const
{
    const CalculatorClients clients(m_proxy);
    // Generic because the bridge client takes callback names and the HTTP client takes
    // HttpHandlers.
    const auto logIn = [](auto&& client, const auto& handlers) {
        client.login(KitSettings::developerUserName(), KitSettings::developerPassword(), handlers);
    };

    if (clients.isLocal()) {
        // Captures a copy, as the object may be a temporary, like the one in the loader's step,
        // and be gone when the handler runs.
        clients.failWithoutClient([*this](const QString&) { handleFault(); });
        return;
    }

    if (clients.usesBridge()) {
        logIn(UserServiceMobile(), clients.callbacks(CalculatorClients::DEV_LOGIN));
    } else if (appDataHandler()) {
        logIn(UserService(),
              HttpHandlers{m_proxy.lifetime(), [*this](const HttpResponse&) { handleAnswer(); },
                           [*this](const HttpFault&) { handleFault(); }});
    } else {
        // The configured response type has no handler for the app data, so not even the login is
        // sent and no cursor is shown.
        return;
    }
    runtime().busyCursor().show();
}

/// The busy cursor stays until the app data has come.
void DeveloperLogin::handleAnswer() const
{
    const CalculatorClients clients(m_proxy);
    const auto loadAndLogOut = [](auto&& calculator, const auto& onData, auto&& user,
                                  const auto& onLogout) {
        // The logout follows at once and does not wait for the app data; its own outcome is
        // ignored on both routes.
        calculator.getAppData(ServiceUtils::appID(), onData, ServiceUtils::versionID());
        user.logout(onLogout);
    };

    if (clients.usesBridge()) {
        loadAndLogOut(CalculatorDataServiceMobile(), CalculatorClients::INITIALISE,
                      UserServiceMobile(), CalculatorClients::IGNORED);
    } else if (const auto onResult = appDataHandler()) {
        const auto ignore = [](const auto&) {};
        loadAndLogOut(CalculatorDataService(),
                      clients.handlers(onResult, &CalculatorProxy::handleInitialiseFault),
                      UserService(), HttpHandlers{m_proxy.lifetime(), ignore, ignore});
    }
}

void DeveloperLogin::handleFault() const
{
    runtime().busyCursor().remove();
    m_proxy.sendNotification(Notifications::INITIALISE_FAILED,
                             "App initialise failed - couldn't do temp login");
}

CalculatorClients::ResultHandler DeveloperLogin::appDataHandler()
{
    return CalculatorClients::byResponseType(
        ConfigUtils::text(CalculatorProxy::CONFIG_NODE_RESPONSE_TYPE, CalculatorProxy::XML_DATA),
        &CalculatorProxy::handleInitialiseResultXML, &CalculatorProxy::handleGetAppDataResultJSON);
}

} // namespace kit

/*
 * Decides from the proxy's service type and the platform whether a request goes to a local client,
 * over HTTP or over the web-view bridge. An HTTP request takes its receivers from handlers(), a
 * bridge request its names from callbacks(), and both are tied to the proxy's lifetime() object.
 * Where there is no client, failWithoutClient() hands NO_CLIENT to the fault handler in a later
 * call.
 */
#include "kit/framework/calculator/CalculatorClients.h"

#include "kit/framework/calculator/DeveloperLogin.h"
#include "kit/service/LocalCalculatorDataService.h"
#include "kit/util/PlatformUtil.h"
#include "platform/core/CallLater.h"
#include "platform/device/Runtime.h"

using namespace platform;

namespace kit {

CalculatorClients::CalculatorClients(CalculatorProxy& proxy)
    : m_proxy(proxy)
{
}

bool CalculatorClients::isLocal() const
{
    return m_proxy.serviceType() == CalculatorProxy::SERVICE_LOCAL;
}

bool CalculatorClients::usesBridge() const
{
    return !isLocal() && PlatformUtil::isApplicationPlatformMobile();
}

std::unique_ptr<ICalculatorDataService> CalculatorClients::directClient() const
{
    // The local type is tested before the bridge, so a mobile platform with the type "local" gets
    // a local client and not null.
    if (isLocal())
        return std::make_unique<LocalCalculatorDataService>();
    return usesBridge() ? nullptr : std::make_unique<CalculatorDataService>();
}

HttpHandlers CalculatorClients::handlers(ResultHandler onResult, FaultHandler onFault) const
{
    return {
        m_proxy.lifetime(), std::bind_front(onResult, &m_proxy),
        [proxy = &m_proxy, onFault](const HttpFault& fault) { (proxy->*onFault)(fault.detail); }};
}

const CallbackNames& CalculatorClients::callbacks(const CallbackNames& names) const
{
    // Registers on demand, when these names are not yet bound for this proxy, and does so before
    // the caller can hand them to the page.
    if (!ServiceReply::hasCallbacks(names, m_proxy.lifetime()))
        m_proxy.registerCalculatorDataServiceMobileBridge();
    ServiceReply::awaitAnswer(names, m_proxy.lifetime());
    return names;
}

void CalculatorClients::registerCallbacks() const
{
    using Proxy = CalculatorProxy;

    const QObject* owner = m_proxy.lifetime();
    // bind_front puts &m_proxy first: a member function takes it as its object, a lambda as an
    // ordinary first argument, which is why the lambdas below accept any arguments.
    const auto add = [&](const CallbackNames& names, auto onResult, auto onFault) {
        ServiceReply::addCallbacks(names, owner, std::bind_front(onResult, &m_proxy),
                                   std::bind_front(onFault, &m_proxy));
    };
    const auto ignore = [](const auto&...) {};
    // Copied into both callbacks, which outlive this function; a copy holds just the reference to
    // the proxy.
    const DeveloperLogin login(m_proxy);

    add(GET_USER_DATA, &Proxy::jsHandleGetUserDataResult, &Proxy::jsHandleGetUserDataFault);
    add(
        DEV_LOGIN, [login](const auto&...) { login.handleAnswer(); },
        [login](const auto&...) { login.handleFault(); });
    add(INITIALISE, &Proxy::jsHandleInitialiseResult, &Proxy::jsHandleInitialiseFault);
    add(IGNORED, ignore, ignore);
    add(SAVE_USER_DATA, &Proxy::jsHandleSaveUserDataResult, &Proxy::jsHandleSaveUserDataFault);
    add(ServiceReply::DELETE_USER_INFO, &Proxy::jsHandleDeleteUserInfoResult,
        &Proxy::jsHandleDeleteUserInfoFault);
}

void CalculatorClients::failWithoutClient(CalculatorProxy::TextHandler onFault) const
{
    callLater(m_proxy.lifetime(), [onFault = std::move(onFault)] {
        // The handler removes a level of the cursor, which must not be another request's.
        runtime().busyCursor().show();
        onFault(ServiceReply::NO_CLIENT);
    });
}

void CalculatorClients::failWithoutClient(FaultHandler onFault) const
{
    failWithoutClient(std::bind_front(onFault, &m_proxy));
}

} // namespace kit

#pragma once

#include "kit/framework/CalculatorProxy.h"
#include "kit/interfaces/ICalculatorDataService.h"
#include "kit/service/ServiceReply.h"

namespace kit {

/// Chooses the client for one request of a CalculatorProxy, and leads the answer back to the proxy.
class CalculatorClients {
public:
    using ResultHandler = void (CalculatorProxy::*)(const platform::HttpResponse&);
    using FaultHandler = void (CalculatorProxy::*)(const QString&);

    static constexpr CallbackNames GET_USER_DATA{"jsHandleGetUserDataResult",
                                                 "jsHandleGetUserDataFault"};
    static constexpr CallbackNames DEV_LOGIN{"jsDevInitLoginHandler", "jsDevInitLoginFaultHandler"};
    static constexpr CallbackNames INITIALISE{"jsHandleInitialiseResult",
                                              "jsHandleInitialiseFault"};
    static constexpr CallbackNames IGNORED{"jsDevNullHandler", "jsDevNullFaultHandler"};
    static constexpr CallbackNames SAVE_USER_DATA{"jsHandleSaveUserDataResult",
                                                  "jsHandleSaveUserDataFault"};

    explicit CalculatorClients(CalculatorProxy& proxy);

    /// The service type is "local", whose client never answers.
    bool isLocal() const;
    /// Requests go over the web-view bridge: the platform is mobile, and the type not "local".
    bool usesBridge() const;
    /// The local or the HTTP client; null where requests go over the bridge.
    std::unique_ptr<ICalculatorDataService> directClient() const;

    HttpHandlers handlers(ResultHandler onResult, FaultHandler onFault) const;
    /// The one of the two that the response type asks for; null for any other type.
    template <typename Handler>
    static Handler byResponseType(const QString& type, Handler xml, Handler json)
    {
        if (type == CalculatorProxy::XML_DATA)
            return xml;
        return type == CalculatorProxy::JSON_DATA ? json : nullptr;
    }

    /// Gives the names of a request about to be handed to the page back, once the bridge leads
    /// them to the proxy.
    const CallbackNames& callbacks(const CallbackNames& names) const;
    void registerCallbacks() const;

    /// Ends an operation that has no client. It does so later, as an answer would.
    void failWithoutClient(CalculatorProxy::TextHandler onFault) const;
    void failWithoutClient(FaultHandler onFault) const;

private:
    CalculatorProxy& m_proxy;
};

} // namespace kit

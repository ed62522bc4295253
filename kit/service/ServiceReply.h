#pragma once

#include "kit/service/ServiceRequest.h"

namespace kit {

/// What the proxies share in taking the answers of the kit's web services.
struct ServiceReply {
    using BridgeResultHandler = std::function<void(const QString& status, const QString& text)>;
    using BridgeFaultHandler = std::function<void(const QString& text)>;

    static constexpr int STATUS_SUCCESS = 200;
    /// The failure text of an operation that this configuration has no client for.
    static constexpr auto NO_CLIENT = "No service client is available for this operation.";
    /// Both proxies register these two names. The page's answer does not say whose request it
    /// ends, so each goes to the owner of the request that has waited longest.
    static constexpr CallbackNames DELETE_USER_INFO{"jsHandleDeleteUserInfoResult",
                                                    "jsHandleDeleteUserInfoFault"};

    /// The failure text of an answer that is empty, or whose status is not STATUS_SUCCESS.
    static std::optional<QString> checkResult(const platform::HttpResponse& response);
    static QString statusText(const platform::HttpResponse& response);

    /// Registers a pair of callbacks with the bridge, for as long as the owner lives. Throws an
    /// Error when the bridge is not initialised.
    static void addCallbacks(const CallbackNames& names, const QObject* owner,
                             BridgeResultHandler onResult, BridgeFaultHandler onFault);
    /// Whether the pair now leads to this owner. It does not once the bridge has been initialised
    /// anew, nor, but for the deletion names that both proxies share, once another has taken them.
    static bool hasCallbacks(const CallbackNames& names, const QObject* owner);
    /// Notes that a request of the owner's, just handed to the page, awaits an answer under the
    /// pair. Only DELETE_USER_INFO needs to know.
    static void awaitAnswer(const CallbackNames& names, const QObject* owner);
};

} // namespace kit

#pragma once

#include "platform/net/HttpClient.h"

#include <optional>

namespace kit {

/// Where the outcome of a request over HTTP goes, for as long as the owner lives.
struct HttpHandlers {
    QObject* owner;
    platform::HttpClient::ResultHandler onResult;
    platform::HttpClient::FaultHandler onFault;
};

/// The two bridge callbacks, of which the page calls one when its request ends.
struct CallbackNames {
    const char* result;
    const char* fault;
};

/// A request to one of the kit's web services. The clients come in pairs that build the same
/// requests: one sends them itself, the other hands them to the page behind the web-view bridge.
struct ServiceRequest {
    static constexpr int NO_VERSION = -1;

    static ServiceRequest get(QString address);
    static ServiceRequest post(QString address, std::optional<QString> body = {});

    /// The address of a saved profile below `address`.
    static QString profileAddress(const QString& address, int appId, const QString& profile,
                                  int version = NO_VERSION);
    /// Leaves NO_VERSION out.
    static QString withVersion(const QString& address, int version);

    void sendOverHttp(const QByteArray& contentType, const HttpHandlers& handlers) const;
    /// Calls the page's function `service` + "HttpGet" or "HttpPost". Throws an Error when the
    /// bridge is not initialised.
    void sendOverBridge(const QString& service, const CallbackNames& callbacks) const;

    bool isPost = false;
    QString address;
    std::optional<QString> body;
};

} // namespace kit

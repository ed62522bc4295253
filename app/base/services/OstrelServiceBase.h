#pragma once

#include "platform/net/HttpClient.h"

namespace app {

using ResultHandler = platform::HttpClient::ResultHandler;
using FaultHandler = platform::HttpClient::FaultHandler;

/// What the clients of the firm's web services share. A client keeps nothing of a request, so it
/// may be gone by the time that the answer arrives.
class OstrelServiceBase {
public:
    /// No handler runs once `owner` is destroyed.
    explicit OstrelServiceBase(QObject* owner);

protected:
    /// The address of an operation on the active environment's host.
    static QString operationUrl(const QString& servicePath, const QString& operation);

    void httpPost(const QString& url, const QByteArray& body, ResultHandler onResult,
                  FaultHandler onFault) const;
    /// Adds the time to the address, so that no cache answers.
    void httpGet(const QString& url, ResultHandler onResult, FaultHandler onFault) const;

private:
    QObject* m_owner;
};

} // namespace app

#include "platform/net/NetworkHttpClient.h"

#include "platform/core/Error.h"
#include "platform/device/Timer.h"
#include "platform/net/Network.h"

#include <QNetworkReply>

#include <optional>

namespace platform {

namespace {

std::optional<HttpFault> faultOf(const QNetworkReply& reply, int status)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::SslHandshakeFailedError
        || error == QNetworkReply::InsecureRedirectError)
        return HttpFault{HttpFault::SECURITY, reply.errorString()};
    if (error == QNetworkReply::OperationCanceledError)
        return HttpFault::brokenConnection("The server's reply did not end.");

    // Qt reports an error status as an error too, but that exchange is complete.
    const bool isErrorStatus = status >= 400 && error >= QNetworkReply::ProxyConnectionRefusedError;
    if (status > 0 && (error == QNetworkReply::NoError || isErrorStatus))
        return std::nullopt;
    return HttpFault::brokenConnection(reply.errorString());
}

void follow(QNetworkReply* reply, const std::shared_ptr<Clock>& clock, QObject* owner,
            const HttpClient::ResultHandler& onResult, const HttpClient::FaultHandler& onFault)
{
    const auto restartSilence = [reply, clock, timer = std::make_shared<Timer>()] {
        timer->start(*clock, NetworkHttpClient::SILENCE_LIMIT, [reply] { reply->abort(); });
    };
    restartSilence();
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restartSilence);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, restartSilence);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, restartSilence] {
        restartSilence();
        if (reply->bytesAvailable() > NetworkHttpClient::BODY_LIMIT)
            reply->abort();
    });

    QObject::connect(owner, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, owner, [reply, onResult, onFault] {
        guarded([&] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (const auto fault = faultOf(*reply, status))
                onFault(*fault);
            else
                onResult({status, reply->readAll()});
        });
    });
}

} // namespace

NetworkHttpClient::NetworkHttpClient(std::shared_ptr<Network> network, std::shared_ptr<Clock> clock)
    : m_network(std::move(network))
    , m_clock(std::move(clock))
{
}

void NetworkHttpClient::send(const HttpRequest& request, QObject* owner, ResultHandler onResult,
                             FaultHandler onFault)
{
    m_network->start(request, owner, [=, clock = m_clock](QNetworkReply* reply) {
        if (reply)
            follow(reply, clock, owner, onResult, onFault);
        else
            onFault(HttpFault::brokenConnection("The address is not a web one."));
    });
}

} // namespace platform

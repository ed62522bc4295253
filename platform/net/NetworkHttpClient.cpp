#include "platform/net/NetworkHttpClient.h"

#include "platform/core/Error.h"
#include "platform/device/Timer.h"
#include "platform/net/Network.h"

#include <QNetworkReply>
#include <QPointer>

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

/// What lives with one reply: the limit on its silence and the caller's handlers. It is the
/// reply's child, so that it goes with the reply on the reply's own thread. The functors connected
/// to the reply hold only pointers to it: Qt may free them on its network thread, where nothing
/// that holds a QObject may be destroyed.
class Exchange final : public QObject {
public:
    Exchange(QNetworkReply* reply, std::shared_ptr<Clock> clock, HttpClient::ResultHandler onResult,
             HttpClient::FaultHandler onFault)
        : QObject(reply)
        , m_reply(reply)
        , m_clock(std::move(clock))
        , m_onResult(std::move(onResult))
        , m_onFault(std::move(onFault))
    {
    }

    void restartSilence()
    {
        m_silence.start(*m_clock, NetworkHttpClient::SILENCE_LIMIT, [this] { m_reply->abort(); });
    }

    void read()
    {
        restartSilence();
        if (m_reply->bytesAvailable() > NetworkHttpClient::BODY_LIMIT)
            m_reply->abort();
    }

    void finish()
    {
        m_silence.stop();
        guarded([this] {
            const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (const auto fault = faultOf(*m_reply, status))
                m_onFault(*fault);
            else
                m_onResult({status, m_reply->readAll()});
        });
    }

private:
    QNetworkReply* m_reply;
    std::shared_ptr<Clock> m_clock;
    HttpClient::ResultHandler m_onResult;
    HttpClient::FaultHandler m_onFault;
    Timer m_silence;
};

void follow(QNetworkReply* reply, const std::shared_ptr<Clock>& clock, QObject* owner,
            const HttpClient::ResultHandler& onResult, const HttpClient::FaultHandler& onFault)
{
    auto* exchange = new Exchange(reply, clock, onResult, onFault);
    exchange->restartSilence();
    const auto restartSilence = [exchange] { exchange->restartSilence(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, exchange, restartSilence);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, exchange, restartSilence);
    QObject::connect(reply, &QNetworkReply::readyRead, exchange, [exchange] { exchange->read(); });

    QObject::connect(owner, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, owner, [exchange = QPointer(exchange)] {
        if (exchange)
            exchange->finish();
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

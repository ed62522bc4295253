#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url{};
    QByteArray contentType{};
    QList<std::pair<QByteArray, QByteArray>> headers{};
    QByteArray body{};
};

/// A completed exchange, whatever its status.
struct HttpResponse {
    int status = 0;
    QByteArray body{};

    bool isSuccess() const { return status >= 200 && status < 300; }
    QString text() const { return QString::fromUtf8(body); }
};

/// An exchange that did not complete.
struct HttpFault {
    /// The connection failed, broke off or fell silent. The detail holds STREAM_ERROR_MARK.
    static constexpr auto CONNECTION = "Connection.Failed";
    /// The peer's certificate is not trusted, or it redirects to another origin.
    static constexpr auto SECURITY = "Connection.Untrusted";
    static constexpr auto STREAM_ERROR_MARK = "Error #2032";

    static HttpFault brokenConnection(const QString& reason)
    {
        return {CONNECTION, QString("%1: %2").arg(STREAM_ERROR_MARK, reason)};
    }

    QString code;
    QString detail;
};

class HttpClient {
public:
    using ResultHandler = std::function<void(const HttpResponse&)>;
    using FaultHandler = std::function<void(const HttpFault&)>;

    virtual ~HttpClient() = default;

    /// Returns at once. Exactly one of the handlers runs later, unless `owner` is destroyed first,
    /// or the client's network ends first, as it does with the runtime's devices: a request that is
    /// still waiting to start or under way then is dropped, and neither of its handlers runs.
    virtual void send(const HttpRequest& request, QObject* owner, ResultHandler onResult,
                      FaultHandler onFault) = 0;
};

} // namespace platform

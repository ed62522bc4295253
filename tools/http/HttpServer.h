#pragma once

#include "tools/http/Exchange.h"
#include "tools/http/Identity.h"

#include <QTcpServer>

#include <functional>
#include <optional>

namespace tools {

/// An HTTP server on the loopback address, which records every request and leaves the reply to a
/// handler. It runs on its thread's event loop.
class HttpServer final : private QTcpServer {
public:
    using Handler = std::function<void(Exchange&)>;

    /// A handler that always gives the same reply.
    static Handler answering(int status, const QByteArray& body = {}, const Headers& headers = {});

    /// Speaks TLS if it is given an identity.
    explicit HttpServer(std::optional<Identity> identity = std::nullopt);

    /// Without a handler, requests are never answered.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    /// Port 0 is any that is free.
    [[nodiscard]] bool start(quint16 port = 0);
    /// Also hangs up every connection.
    void stop();

    /// These keep their values after stop().
    quint16 port() const { return m_port; }
    QString host() const; ///< With the port.
    QString url(const QString& path = "/") const;

    const QList<Request>& requests() const { return m_requests; }

private:
    void incomingConnection(qintptr descriptor) override;

    std::optional<Identity> m_identity;
    Handler m_handler;
    quint16 m_port = 0;
    QList<Request> m_requests;
};

} // namespace tools

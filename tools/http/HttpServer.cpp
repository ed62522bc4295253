/*
 * Accepts connections on the loopback address, wraps each in an Exchange and hands its requests to
 * the current handler. The exchanges are children of the server, which is how stop() finds them.
 */
#include "tools/http/HttpServer.h"

#include <QSslSocket>

namespace tools {

HttpServer::Handler HttpServer::answering(int status, const QByteArray& body,
                                          const Headers& headers)
{
    return [=](Exchange& exchange) { exchange.respond(status, body, headers); };
}

HttpServer::HttpServer(std::optional<Identity> identity)
    : m_identity(std::move(identity))
{
}

bool HttpServer::start(quint16 port)
{
    stop();
    if (!listen(QHostAddress::LocalHost, port))
        return false;
    // Port 0 has become a real number by now. It is kept because serverPort() gives 0 once the
    // server is closed.
    m_port = serverPort();
    return true;
}

void HttpServer::stop()
{
    // close() only ends the listening; open connections have to be aborted one by one.
    close();
    for (Exchange* exchange : findChildren<Exchange*>())
        exchange->abort();
}

QString HttpServer::host() const
{
    return QString("127.0.0.1:%1").arg(m_port);
}

QString HttpServer::url(const QString& path) const
{
    return (m_identity ? "https://" : "http://") + host() + path;
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    // Behaves as a plain TCP socket until startServerEncryption() is called, so it serves both
    // cases.
    auto* socket = new QSslSocket;
    auto* exchange = new Exchange(socket, this);
    connect(exchange, &Exchange::requestArrived, this, [this, exchange] {
        m_requests.append(exchange->request());
        // A copy, because a handler may set its successor.
        if (const Handler handler = m_handler)
            handler(*exchange);
    });

    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    if (m_identity) {
        socket->setLocalCertificate(m_identity->certificate);
        socket->setPrivateKey(m_identity->privateKey);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

} // namespace tools

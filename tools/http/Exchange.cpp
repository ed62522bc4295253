/*
 * Reads an HTTP/1.1 request from a socket and writes the reply by hand. Bytes gather in m_received
 * while m_stage goes from Head to Body to Complete, and requestArrived() then tells the owner to
 * answer. Complete replies are built from beginReply(), write() and finish(), which a caller can
 * also use directly to keep a reply open. Only acknowledge() sets the stage back for another
 * request.
 */
#include "tools/http/Exchange.h"

#include <QTcpSocket>

namespace tools {

namespace {
// Bounds both the bytes gathered before the head ends and the body length a request may announce.
constexpr qsizetype REQUEST_LIMIT = 16 * 1024 * 1024;
constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";
} // namespace

Exchange::Exchange(QTcpSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &Exchange::read);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

bool Exchange::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void Exchange::respond(int status, const QByteArray& body, Headers headers)
{
    // Replaces a value the caller passed under this name, so that it fits the body.
    headers.insert("Content-Length", QByteArray::number(body.size()));
    beginReply(status, headers);
    write(body);
    finish();
}

void Exchange::acknowledge()
{
    // A 204 reply has no body, so the client knows where it ends without the connection closing.
    write(QByteArray("HTTP/1.1 204 ").append(END_OF_HEAD));
    m_stage = Stage::Head;
    m_received.clear();
    m_request = {};
}

void Exchange::respondCutShort(int status, const QByteArray& body)
{
    beginReply(status, {{"Content-Length", QByteArray::number(body.size())}});
    // A body of 5 bytes is announced as 5, but 2 are sent.
    write(body.first(body.size() / 2));
    finish();
}

void Exchange::beginReply(int status, const Headers& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " \r\nConnection: close";
    for (const auto& [name, value] : headers.asKeyValueRange())
        head += "\r\n" + name + ": " + value;
    write(head.append(END_OF_HEAD));
}

void Exchange::write(const QByteArray& bytes)
{
    if (isOpen())
        m_socket->write(bytes);
}

void Exchange::finish()
{
    // Bytes still waiting are sent first, whereas abort() drops them.
    m_socket->disconnectFromHost();
}

void Exchange::abort()
{
    m_socket->abort();
    // A socket that is already unconnected emits no disconnected(), so the deletion is asked for
    // here as well.
    deleteLater();
}

void Exchange::read()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_stage == Stage::Complete)
        return;
    m_received += bytes;

    if (m_stage == Stage::Head) {
        const qsizetype end = m_received.indexOf(END_OF_HEAD);
        if (end < 0 && m_received.size() <= REQUEST_LIMIT)
            return;
        if (end < 0 || !parseHead(m_received.first(end))) {
            m_stage = Stage::Complete;
            respond(400);
            return;
        }
        // What is left belongs to the body. It may be complete already, so control goes on to the
        // check below; a request without a body ends there at once.
        m_received.remove(0, end + END_OF_HEAD.size());
        m_stage = Stage::Body;
    }

    if (m_received.size() >= m_bodySize) {
        m_request.body = m_received.first(m_bodySize);
        // Set before the signal, because a handler may call acknowledge(), which puts the stage
        // back to Head.
        m_stage = Stage::Complete;
        emit requestArrived();
    }
}

bool Exchange::parseHead(const QByteArray& head)
{
    QByteArrayList lines = head.split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3)
        return false;

    const QUrl target = QUrl::fromEncoded(requestLine[1]);
    m_request.method = requestLine[0];
    m_request.path = target.path();
    m_request.query = QUrlQuery(target);
    for (const QByteArray& line : std::as_const(lines)) {
        // Only the first colon divides: "Host: a:1" gives "host" and "a:1". trimmed() also removes
        // the \r that splitting at \n leaves.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return false;
        m_request.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }

    bool isNumber = false;
    m_bodySize = m_request.headers.value("content-length", "0").toLongLong(&isNumber);
    return isNumber && m_bodySize >= 0 && m_bodySize <= REQUEST_LIMIT;
}

} // namespace tools

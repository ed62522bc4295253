#pragma once

#include <QHash>
#include <QObject>
#include <QUrlQuery>

class QTcpSocket;

namespace tools {

using Headers = QHash<QByteArray, QByteArray>;

struct Request {
    QByteArray method;
    QString path;
    QUrlQuery query;
    Headers headers; ///< By their names in lower case.
    QByteArray body;

    QString parameter(const QString& name) const
    {
        return query.queryItemValue(name, QUrl::FullyDecoded);
    }
};

/// One connection, which usually carries one request and its reply. Left unanswered, it hangs. It
/// deletes itself when the connection ends, so whoever answers later holds it by a QPointer.
class Exchange final : public QObject {
    Q_OBJECT

public:
    /// Takes the socket over.
    Exchange(QTcpSocket* socket, QObject* parent);

    const Request& request() const { return m_request; }
    bool isOpen() const;

    void respond(int status, const QByteArray& body = {}, Headers headers = {});
    /// An empty reply, after which the connection waits for another request.
    void acknowledge();
    /// Announces the whole body, sends half of it and hangs up.
    void respondCutShort(int status, const QByteArray& body);

    /// Starts a reply whose body is all that is written until finish().
    void beginReply(int status, const Headers& headers = {});
    void write(const QByteArray& bytes);
    void finish();

    /// Hangs up at once.
    void abort();

signals:
    void requestArrived();

private:
    enum class Stage { Head, Body, Complete };

    void read();
    bool parseHead(const QByteArray& head);

    QTcpSocket* m_socket;
    Stage m_stage = Stage::Head;
    QByteArray m_received;
    qsizetype m_bodySize = 0;
    Request m_request;
};

} // namespace tools

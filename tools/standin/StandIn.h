#pragma once

#include "tools/http/HttpServer.h"
#include "tools/standin/State.h"

#include <QDateTime>
#include <QPointer>

class QJsonObject;

namespace tools {

/// Plays the firm's servers on the loopback address, over TLS: the registration and notification
/// services, the push stream and the analytics collector.
///
/// Whatever cannot read or write the state directory throws a std::runtime_error.
class StandIn {
public:
    enum class Service {
        Registration,
        Notification,
        Push,
        Analytics,
        Outbox, ///< The stand-in's own: takes a message to send from another process.
    };

    static QString pathOf(Service service);

    explicit StandIn(const QString& stateDirectory);

    /// Listens on the port that it had last, or on any other if that one is taken.
    void start();
    /// Hangs up every connection and forgets nothing.
    void stop() { m_server.stop(); }

    /// The settings under which an app talks to the started stand-in, in either environment.
    QHash<QString, QString> settings() const;
    void writeSettings(const QString& iniFile) const;

    /// Messages are dated by this clock, which is the system's at first.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    const QList<Employee>& employees() const { return m_employees; }
    /// Changes show in the next reply, and are not kept between runs. Throws for an unknown id.
    Employee& employee(const QString& id);

    /// Does what an accepted registration request does.
    void registerDevice(const QString& registrationId, const QString& employeeId);

    /// Leaves a message for an employee's devices, or for all, and gives their number.
    int addMessage(const QString& title, const QString& content, const QString& employeeId = {});
    /// The same, and pushes it.
    int sendMessage(const QString& title, const QString& content, const QString& employeeId = {});

    /// Lets `handler` answer in the service's place until restore().
    void intercept(Service service, HttpServer::Handler handler);
    void answer(Service service, int status, const QByteArray& body = {});
    void answerNothing(Service service);
    void restore(Service service) { m_interceptors.remove(service); }

    QList<Request> requests(Service service) const;
    QStringList pageViews() const;
    int openStreamCount() const;

private:
    struct Stream {
        QString registrationId;
        QPointer<Exchange> exchange;
    };

    void dispatch(Exchange& exchange);
    void serve(Service service, Exchange& exchange);
    QJsonObject replyToRegistration(const QJsonObject& request);
    QJsonObject replyToFetch(const QJsonObject& request);
    QJsonObject replyToOutbox(const QJsonObject& request);
    void openStream(Exchange& exchange);

    bool isSigned(const QJsonObject& request, const QStringList& fields) const;
    int deliver(Message message, const QString& employeeId, bool pushes);

    const QString m_directory;
    State m_state;
    const Identity m_identity;
    QList<Employee> m_employees;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTimeUtc(); };
    QMap<Service, HttpServer::Handler> m_interceptors;
    QList<Stream> m_streams;
    HttpServer m_server;
};

} // namespace tools

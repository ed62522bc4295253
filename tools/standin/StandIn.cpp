/*
 * Plays the servers that the app talks to, all on one HTTPS server, and keeps its state on disk.
 * dispatch() looks up each request in ROUTES and gives it to the service's interceptor, if there
 * is one, or else to serve(), which has a JSON reply made, opens a push stream or acknowledges a
 * page view. A device has to register before messages can reach it. A push event carries no
 * message: deliver() stores the message with the device and writes an event to its open streams,
 * and the text is handed out by replyToFetch().
 */
#include "tools/standin/StandIn.h"

#include "tools/standin/SampleEmployees.h"
#include "tools/standin/SecurityKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tools {

namespace {

using Service = StandIn::Service;

struct Route {
    Service service;
    const char* method;
    const char* path; ///< One that ends in a slash also takes the paths below it.
};

// pathOf() counts on finding a row for the service it is given, so a new service needs one here.
constexpr std::array ROUTES{
    Route{Service::Registration, "POST",
          "/rux/WebServices/MobileRegistrationService.svc/RegisterDevice"},
    Route{Service::Notification, "POST",
          "/rux/WebServices/MobileNotificationService.svc/GetNotifications"},
    Route{Service::Push, "GET", "/push/"},
    Route{Service::Analytics, "GET", "/collect"},
    Route{Service::Outbox, "POST", "/outbox"},
};

constexpr auto WRONG_KEY = "The security key is wrong";

// Gives null if no row fits both method and path. GET /push/abc fits "/push/" by its beginning,
// but POST /outbox/1 does not fit "/outbox", which has no slash at its end.
const Route* routeOf(const Request& request)
{
    const auto route = std::ranges::find_if(ROUTES, [&](const Route& candidate) {
        const QString path = candidate.path;
        return request.method == candidate.method
            && (path.endsWith('/') ? request.path.startsWith(path) : request.path == path);
    });
    return route == ROUTES.end() ? nullptr : route;
}

// The fixed width and the single zone matter, because replyToFetch() compares these texts as
// strings.
QString timeText(const QDateTime& time)
{
    return time.toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz");
}

/// The zone is spelled out, so that daylight saving has no say.
QDateTime timeFrom(const QString& text)
{
    // A text that cannot be read gives an invalid time, which replyToFetch() checks for.
    return QDateTime::fromString(text + 'Z', Qt::ISODateWithMs);
}

QJsonObject recordOf(const Benefits& benefits)
{
    // The two plan flags go out as the numbers 0 and 1.
    return {{"Market", benefits.market},
            {"RetirementOption", benefits.retirementOption},
            {"RestorationCode", int(benefits.hasRestorationPlan)},
            {"ExecSERPCode", int(benefits.hasExecutivePlan)},
            {"MedicalPlanCode", benefits.medicalPlanCode}};
}

QJsonObject entryOf(const Message& message)
{
    return {{"id", message.id},
            {"title", message.title},
            {"content", message.content},
            {"date", message.date}};
}

QJsonObject refusal(const QString& reason)
{
    return {{"StatusCode", "Failure"}, {"StatusMessage", reason + '.'}};
}

/// The notification service refuses with a single message titled "ERROR".
QJsonObject fetchRefusal(const QString& reason)
{
    return {{"Messages", QJsonArray{entryOf({"-1", "ERROR", reason})}},
            {"UserBenefits", QJsonValue::Null}};
}

QByteArray pushEvent(int id)
{
    // The blank line ends the event. The id is what a client sends back as Last-Event-ID when it
    // reconnects, which openStream() uses to resume.
    return "id: " + QByteArray::number(id) + "\nevent: message\ndata: new message\n\n";
}

} // namespace

QString StandIn::pathOf(Service service)
{
    return std::ranges::find(ROUTES, service, &Route::service)->path;
}

// The server is built from m_identity, so that member has to be declared before m_server.
StandIn::StandIn(const QString& stateDirectory)
    : m_directory(stateDirectory)
    , m_state(State::loadOrCreate(stateDirectory))
    , m_identity(Identity::loadOrCreate(stateDirectory))
    , m_employees(SampleEmployees::all())
    , m_server(m_identity)
{
    m_server.setHandler([this](Exchange& exchange) { dispatch(exchange); });
}

void StandIn::start()
{
    // Tries the saved port first, so that settings handed out earlier stay valid, and falls back
    // to any free one. The port in use is then saved, because the send command reads it from the
    // state.
    if (!m_server.start(m_state.port) && !m_server.start())
        throw std::runtime_error("No port is free on the loopback address.");
    m_state.port = m_server.port();
    m_state.save(m_directory);
}

QHash<QString, QString> StandIn::settings() const
{
    // Complete only after start(), since the host and the URLs contain the port. Both environments
    // lead to this server, and {token} and {sender} are left in the push URL as they are.
    return {
        {"app/env", "prod"},
        {"prod/host", m_server.host()},
        {"prod/sharedKey", m_state.sharedKey},
        {"dev/host", m_server.host()},
        {"dev/sharedKey", m_state.sharedKey},
        {"tls/extraCaFile", m_identity.certificateFile},
        {"push/url", m_server.url(pathOf(Service::Push) + "{token}?sender={sender}")},
        {"analytics/url", m_server.url(pathOf(Service::Analytics))},
    };
}

void StandIn::writeSettings(const QString& iniFile) const
{
    const auto values = settings();
    QStringList keys = values.keys();
    // Brings the keys of a section together, which the hash does not.
    keys.sort();

    QString text = "; Written anew each time the stand-in starts.\n";
    QString section;
    for (const QString& key : std::as_const(keys)) {
        // std::exchange() gives the previous section and stores the new one, so a heading is
        // written only when the section changes: "prod/host" and "prod/sharedKey" share one
        // [prod].
        if (const QString next = key.section('/', 0, 0); std::exchange(section, next) != next)
            text += "\n[" + section + "]\n";
        text += key.section('/', 1) + '=' + values[key] + '\n';
    }
    writePrivateFile(iniFile, text.toUtf8());
}

// Gives a reference into m_employees, so that a caller can change the employee. An unknown ID
// throws, which dispatch() turns into a 500 reply if it happens during a request.
Employee& StandIn::employee(const QString& id)
{
    const auto found = std::ranges::find(m_employees, id, &Employee::id);
    if (found == m_employees.end())
        throw std::runtime_error("No employee has the ID " + id.toStdString() + '.');
    return *found;
}

void StandIn::registerDevice(const QString& registrationId, const QString& employeeId)
{
    // Registering again for the same employee keeps the device's messages; for another employee,
    // the device starts afresh with that employee's messages.
    if (m_state.devices.value(registrationId).employeeId == employeeId)
        return;

    // A new device asks only for the last minute's messages, so the samples are dated just now.
    Device device{employeeId, employee(employeeId).messages};
    // Three messages registered at 12:00:10 are dated 12:00:07, :08 and :09, so they differ and
    // all lie in the past.
    QDateTime time = m_now().addSecs(-device.messages.size());
    for (Message& message : device.messages)
        message.date = timeText(std::exchange(time, time.addSecs(1)));
    m_state.devices.insert(registrationId, device);
    m_state.save(m_directory);
}

int StandIn::addMessage(const QString& title, const QString& content, const QString& employeeId)
{
    // Without a push, open streams hear nothing, and the message is found only at the device's
    // next fetch.
    return deliver({{}, title, content}, employeeId, false);
}

int StandIn::sendMessage(const QString& title, const QString& content, const QString& employeeId)
{
    return deliver({{}, title, content}, employeeId, true);
}

void StandIn::intercept(Service service, HttpServer::Handler handler)
{
    // Replaces an earlier interceptor for the same service. An empty handler brings back the
    // normal reply.
    m_interceptors.insert(service, std::move(handler));
}

void StandIn::answer(Service service, int status, const QByteArray& body)
{
    intercept(service, HttpServer::answering(status, body));
}

void StandIn::answerNothing(Service service)
{
    intercept(service, [](Exchange&) {});
}

QList<Request> StandIn::requests(Service service) const
{
    // Includes requests that an interceptor took, since the server records them before its handler
    // runs. Those that fit no route belong to no service and are left out.
    QList<Request> requests = m_server.requests();
    requests.removeIf([service](const Request& request) {
        const Route* route = routeOf(request);
        return !route || route->service != service;
    });
    return requests;
}

QStringList StandIn::pageViews() const
{
    QStringList pages;
    for (const Request& request : requests(Service::Analytics))
        pages.append(request.parameter("dp"));
    return pages;
}

int StandIn::openStreamCount() const
{
    return int(std::ranges::count_if(m_streams, [](const Stream& stream) {
        // Both checks are needed: the pointer is null once the exchange is deleted, but a closed
        // exchange lives on until the event loop deletes it.
        return stream.exchange && stream.exchange->isOpen();
    }));
}

void StandIn::dispatch(Exchange& exchange)
{
    // Handlers run from Qt's event loop, through which no exception may pass, so each becomes a
    // reply here.
    try {
        if (const Route* route = routeOf(exchange.request()); !route)
            exchange.respond(404);
        else if (const auto interceptor = m_interceptors.value(route->service))
            interceptor(exchange);
        else
            serve(route->service, exchange);
    } catch (const std::exception& error) {
        exchange.respond(500, error.what());
    }
}

void StandIn::serve(Service service, Exchange& exchange)
{
    // Shares the parsing and the reply among the services that speak JSON, which differ only in
    // the method passed in. Refusals by such a method also go out with status 200; only a body
    // that is no JSON object gets a 400.
    const auto serveJson = [&](QJsonObject (StandIn::*replyTo)(const QJsonObject&)) {
        const Request& request = exchange.request();
        const auto body = QJsonDocument::fromJson(request.body);
        // Compares only the beginning, so that "application/json; charset=utf-8" passes too.
        if (!request.headers["content-type"].startsWith("application/json") || !body.isObject())
            return exchange.respond(400, "The request is not a JSON object.");
        const QJsonDocument reply((this->*replyTo)(body.object()));
        exchange.respond(200, reply.toJson(QJsonDocument::Compact),
                         {{"Content-Type", "application/json"}});
    };

    switch (service) {
    case Service::Registration:
        return serveJson(&StandIn::replyToRegistration);
    case Service::Notification:
        return serveJson(&StandIn::replyToFetch);
    case Service::Outbox:
        return serveJson(&StandIn::replyToOutbox);
    case Service::Push:
        return openStream(exchange);
    case Service::Analytics:
        // Leaves the connection open, so that the next page view can use it.
        return exchange.acknowledge();
    }
}

QJsonObject StandIn::replyToRegistration(const QJsonObject& request)
{
    const QString registrationId = request["RegistrationID"].toString();
    const QString employeeId = request["EmployeeID"].toString();
    const int month = request["MonthOfBirth"].toInt();
    const int year = request["YearOfBirth"].toInt();
    const QString zipCode = request["ZipCode"].toString();
    // The order of the fields is part of the signature. Each is signed as it was sent, the ID
    // before it is put in upper case and the numbers without leading zeros, so April is "4".
    if (!isSigned(request,
                  {registrationId, employeeId, QString::number(month), QString::number(year),
                   zipCode, request["Platform"].toString()}))
        return refusal(WRONG_KEY);

    // All four details have to match, but the case of the ID does not matter: "klm4821" finds
    // "KLM4821".
    const auto match = std::ranges::find_if(m_employees, [&](const Employee& known) {
        return known.id == employeeId.toUpper() && known.monthOfBirth == month
            && known.yearOfBirth == year && known.zipCode == zipCode;
    });
    if (match == m_employees.end())
        return refusal("No employee matches these details");

    registerDevice(registrationId, match->id);
    return {{"StatusCode", "Success"}, {"UserBenefits", recordOf(match->benefits)}};
}

QJsonObject StandIn::replyToFetch(const QJsonObject& request)
{
    const QString registrationId = request["RegistrationId"].toString();
    const QString since = request["LastMessageTime"].toString();
    if (!isSigned(request, {registrationId, since}))
        return fetchRefusal(WRONG_KEY);
    if (!timeFrom(since).isValid())
        return fetchRefusal("The time of the last message cannot be read");
    const auto device = m_state.devices.constFind(registrationId);
    if (device == m_state.devices.cend())
        return fetchRefusal("This device is not registered");

    QJsonArray entries;
    for (const Message& message : device->messages) {
        // Strictly newer, so that a device which sends the time of its newest message does not get
        // that message again.
        if (message.date > since)
            entries.append(entryOf(message));
    }
    return {{"Messages", entries},
            {"UserBenefits", recordOf(employee(device->employeeId).benefits)}};
}

QJsonObject StandIn::replyToOutbox(const QJsonObject& request)
{
    const QString title = request["Title"].toString();
    const QString content = request["Content"].toString();
    const QString employeeId = request["EmployeeID"].toString();
    if (!isSigned(request, {title, content, employeeId}))
        return refusal(WRONG_KEY);
    // The ID is put in upper case to match the stored ones; an empty one stays empty and means
    // every device. A result of 0 means that nobody received the message.
    if (sendMessage(title, content, employeeId.toUpper()) == 0)
        return refusal("No device is registered to receive it. Register in the app first");
    return {{"StatusCode", "Success"}};
}

void StandIn::openStream(Exchange& exchange)
{
    const Request& request = exchange.request();
    // The rest of the path is the device: "/push/abc" gives "abc".
    const QString registrationId = request.path.sliced(pathOf(Service::Push).size());
    // Entries whose exchange is gone are cleared out here, each time a new stream opens.
    m_streams.removeIf([](const Stream& stream) { return !stream.exchange; });
    m_streams.append({registrationId, &exchange});
    // No Content-Length is announced and finish() is not called, so the reply stays open for the
    // events that deliver() writes later.
    exchange.beginReply(200, {{"Content-Type", "text/event-stream"}});

    if (request.headers.contains("last-event-id")) {
        // After "7", events from 8 on are repeated. A value that is negative or no number counts
        // as 0, which repeats every pushed message but still leaves out those with event id 0,
        // which were never pushed.
        const int lastSeen = std::max(request.headers["last-event-id"].toInt(), 0);
        for (const Message& message : m_state.devices.value(registrationId).messages) {
            if (message.eventId > lastSeen)
                exchange.write(pushEvent(message.eventId));
        }
    }
    // An id without data is no event, but tells the client where to resume.
    exchange.write("id: " + QByteArray::number(m_state.lastSerial) + "\n\n");
}

bool StandIn::isSigned(const QJsonObject& request, const QStringList& fields) const
{
    // A request without this field is refused as well, since a missing value equals no string.
    return request["SecurityKey"] == securityKey(m_state.sharedKey, fields);
}

int StandIn::deliver(Message message, const QString& employeeId, bool pushes)
{
    // Counted up even if no device receives the message. The counter is saved with the state, so a
    // restart does not give out the same ids again.
    const int serial = ++m_state.lastSerial;
    message.id = QString::number(serial);
    message.eventId = pushes ? serial : 0;

    QStringList recipients;
    // The binding is const, but device still refers to the value inside m_state, so the message
    // appended below lands in the stored state.
    for (const auto& [registrationId, device] : m_state.devices.asKeyValueRange()) {
        if (!employeeId.isEmpty() && device.employeeId != employeeId)
            continue;
        // A device asks for what is newer than its newest message, so no two may share a time.
        QDateTime time = m_now();
        // If the last message is dated 12:00:00.000 and the clock shows the same or an earlier
        // time, the new one gets 12:00:00.001.
        if (!device.messages.isEmpty())
            time = std::max(time, timeFrom(device.messages.last().date).addMSecs(1));
        message.date = timeText(time);
        device.messages.append(message);
        recipients.append(registrationId);
    }
    // Saved before any event goes out, so that no client hears of a message that is not stored
    // yet.
    m_state.save(m_directory);

    for (const Stream& stream : std::as_const(m_streams)) {
        if (pushes && stream.exchange && recipients.contains(stream.registrationId))
            stream.exchange->write(pushEvent(serial));
    }
    // Counts the registered devices that got the message, whether or not they have a stream open.
    return int(recipients.size());
}

} // namespace tools

/*
 * Keeps one event stream open and turns its events into signals. open() asks the network for a
 * reply, follow() connects it, checkOpened() judges its headers and read() feeds its bytes to the
 * parser. Each failure ends in drop(), which closes the stream and sets the timer for the next
 * open(). One timer serves in turn as the limit on opening, the limit on quiet and the pause
 * before a retry. m_registering marks a registration that still awaits its answer, which the next
 * opening or failure gives.
 */
#include "platform/net/StreamPushService.h"

#include "platform/core/Error.h"
#include "platform/device/Settings.h"
#include "platform/device/Storage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRandomGenerator>

#include <array>

using namespace std::chrono_literals;

namespace platform {

namespace {

constexpr auto REGISTRATION_FILE = "push/registration.json";
constexpr auto STREAM_TYPE = "text/event-stream";

constexpr auto OPENING_LIMIT = 30s;
/// A connection can die without a word, so one that stays quiet is renewed.
constexpr auto QUIET_LIMIT = 10min;
constexpr std::array RETRY_PAUSES{1s, 2s, 4s, 8s, 15s, 30s, 60s};

// Eight words of 32 bits make 32 bytes, written as 64 hex digits.
QString randomToken()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

} // namespace

StreamPushService::StreamPushService(const Settings& settings, std::shared_ptr<Network> network,
                                     std::shared_ptr<Storage> storage, std::shared_ptr<Clock> clock)
    : m_urlTemplate(settings.text("push/url"))
    , m_enabled(settings.flag("push/enabled", true))
    , m_network(std::move(network))
    , m_storage(std::move(storage))
    , m_clock(std::move(clock))
{
}

// The reply belongs to the network, which may outlive this service, so it has to be disconnected
// and let go here.
StreamPushService::~StreamPushService()
{
    close();
}

void StreamPushService::initialise()
{
    // A missing or unreadable record gives empty strings, and then no stream is opened.
    const auto stored = QJsonDocument::fromJson(m_storage->read(REGISTRATION_FILE).value_or(""));
    m_token = stored["token"].toString();
    m_sender = stored["sender"].toString();
    if (isSupported() && isEnabled() && !m_token.isEmpty())
        open();
}

void StreamPushService::registerDevice(const QString& sender)
{
    if (!isSupported() || !isEnabled())
        throw Error("Push notifications are switched off.");

    // An existing token is kept, even for another sender. The record is written before any member
    // changes, so a failed write leaves the service as it was.
    const QString token = m_token.isEmpty() ? randomToken() : m_token;
    const QJsonDocument record(QJsonObject{{"token", token}, {"sender", sender}});
    if (!m_storage->write(REGISTRATION_FILE, record.toJson(QJsonDocument::Compact)))
        throw Error("The device's storage cannot be written.");

    // At start-up, initialise() has only just asked for this very stream.
    const bool isOpening = m_attempt && !m_open && m_sender == sender;
    m_token = token;
    m_sender = sender;
    m_registering = true;
    if (!isOpening)
        open();
}

void StreamPushService::open()
{
    // Cancels whatever is under way, be it a start, a reply or a pause, so there is at most one
    // stream.
    close();
    // A fresh parser forgets the half line of the old stream, but keeps the last event id so that
    // the server can resume after it.
    m_parser = EventStreamParser(m_parser.lastEventId());

    QString address = m_urlTemplate;
    address.replace("{token}", QUrl::toPercentEncoding(m_token));
    address.replace("{sender}", QUrl::toPercentEncoding(m_sender));
    HttpRequest request{.url = QUrl(address),
                        .headers = {{"Accept", STREAM_TYPE}, {"Cache-Control", "no-cache"}}};
    if (!m_parser.lastEventId().isEmpty())
        request.headers.append({"Last-Event-ID", m_parser.lastEventId()});

    // The network skips the request if this owner is gone, so close() can cancel a start for which
    // there is no reply yet.
    m_attempt = std::make_unique<QObject>();
    m_network->start(request, m_attempt.get(), [this](QNetworkReply* reply) { follow(reply); });
}

void StreamPushService::follow(QNetworkReply* reply)
{
    m_reply = reply;
    if (!reply) {
        drop("The push address is not a web one.");
        return;
    }

    // The reasons are our own words: Qt's would quote the address, which holds the token.
    m_timer.start(*m_clock, OPENING_LIMIT, [this] { drop("The push service does not answer."); });
    connect(m_reply, &QNetworkReply::metaDataChanged, this,
            [this] { guarded([this] { checkOpened(); }); });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { guarded([this] { read(); }); });
    // The stream is meant to stay open, so even an end without an error counts as a drop.
    connect(m_reply, &QNetworkReply::finished, this,
            [this] { guarded([this] { drop("The push service cannot be reached."); }); });
}

// May be called at any time and repeatedly. The reply is often the sender of the signal being
// handled, hence deleteLater().
void StreamPushService::close()
{
    m_timer.stop();
    m_attempt.reset();
    m_open = false;
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        // Deleting hangs up too, and unlike abort() does not clash with an error on its way.
        reply->disconnect(this);
        reply->deleteLater();
    }
}

void StreamPushService::checkOpened()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect brings headers of its own, such as status 302 (302 / 100 is 3); the verdict waits
    // for those of its target.
    const bool isRedirect = status / 100 == 3;
    if (m_open || isRedirect)
        return;
    // Compares only the start, so "text/event-stream; charset=utf-8" passes too.
    if (status != 200 || !m_reply->rawHeader("Content-Type").toLower().startsWith(STREAM_TYPE)) {
        drop("The push service refused this device.");
        return;
    }

    m_open = true;
    // Only a stream that opened resets the pauses; failed attempts in a row keep lengthening them.
    m_failures = 0;
    m_timer.start(*m_clock, QUIET_LIMIT, [this] { open(); });
    if (std::exchange(m_registering, false))
        emit registered(m_token);
}

void StreamPushService::read()
{
    if (!m_open)
        return;
    // Any bytes count as a sign of life, even a comment line that completes no event.
    m_timer.start(*m_clock, QUIET_LIMIT, [this] { open(); });
    for (const QByteArray& type : m_parser.feed(m_reply->readAll())) {
        if (type == "message")
            emit notificationReceived();
    }
}

// Must read m_open before close() clears it. A lost stream is reported once: later attempts that
// fail find m_open false and stay silent, unless a registration is waiting.
void StreamPushService::drop(const QString& reason)
{
    const bool wasOpen = m_open;
    close();

    const auto pause = RETRY_PAUSES.at(m_failures);
    // The index stops at the last entry: failures in a row wait 1, 2, 4, 8, 15, 30 and then 60
    // seconds each time.
    m_failures = std::min(m_failures + 1, int(RETRY_PAUSES.size()) - 1);
    // Set before the signals, so that a listener that registers again at once replaces this pause
    // with its own attempt.
    m_timer.start(*m_clock, pause, [this] { open(); });

    if (std::exchange(m_registering, false))
        emit registrationFailed(reason);
    else if (wasOpen)
        emit errorOccurred();
}

} // namespace platform

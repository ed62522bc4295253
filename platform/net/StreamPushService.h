#pragma once

#include "platform/device/Timer.h"
#include "platform/net/EventStreamParser.h"
#include "platform/net/PushService.h"

#include <QPointer>

#include <chrono>
#include <memory>

class QNetworkReply;

namespace platform {

class Clock;
class Network;
class Settings;
class Storage;

/// Push notifications from the Server-Sent Events stream at the setting `push/url`.
///
/// Registering makes a random token, keeps it in the storage directory, and succeeds when the
/// stream opens. Each `message` event is one notification. A dropped stream is opened again, after
/// ever longer pauses.
class StreamPushService final : public PushService {
    Q_OBJECT

public:
    StreamPushService(const Settings& settings, std::shared_ptr<Network> network,
                      std::shared_ptr<Storage> storage, std::shared_ptr<Clock> clock);
    ~StreamPushService() override;

    void initialise() override;
    bool isSupported() const override { return !m_urlTemplate.isEmpty(); }
    bool isEnabled() const override { return m_enabled; }
    void registerDevice(const QString& sender) override;

private:
    void open();
    void follow(QNetworkReply* reply);
    void close();
    void checkOpened();
    void read();
    void drop(const QString& reason);

    const QString m_urlTemplate;
    const bool m_enabled;
    std::shared_ptr<Network> m_network;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Clock> m_clock;

    QString m_token;
    QString m_sender;
    bool m_registering = false;
    bool m_open = false;
    int m_failures = 0;
    std::unique_ptr<QObject> m_attempt; ///< Lives from open() to close().
    QPointer<QNetworkReply> m_reply;
    EventStreamParser m_parser;
    Timer m_timer;
};

} // namespace platform

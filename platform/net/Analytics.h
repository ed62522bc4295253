#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace platform {

class HttpClient;
class Settings;

/// Records page views. Nothing comes back, and nothing is tried again.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void trackPageView(const QString& propertyId, const QString& page) = 0;
};

/// Asks for `analytics/url?tid=<property>&dp=<page>`; does nothing when that setting is empty.
class HttpAnalytics final : public Analytics {
public:
    HttpAnalytics(const Settings& settings, std::shared_ptr<HttpClient> http);

    void trackPageView(const QString& propertyId, const QString& page) override;

private:
    void sendNext();

    QUrl m_url;
    std::shared_ptr<HttpClient> m_http;
    QList<QUrl> m_waiting; ///< Sent one at a time, so that they arrive in the order seen.
    QObject m_lifetime;
};

} // namespace platform

/*
 * Turns page views into GET requests that leave one by one. trackPageView() queues an address and
 * calls sendNext() only if the queue was empty; otherwise the request under way gets to it when it
 * ends.
 */
#include "platform/net/Analytics.h"

#include "platform/device/Settings.h"
#include "platform/net/HttpClient.h"

#include <QUrlQuery>

namespace platform {

HttpAnalytics::HttpAnalytics(const Settings& settings, std::shared_ptr<HttpClient> http)
    : m_url(settings.text("analytics/url"))
    , m_http(std::move(http))
{
}

void HttpAnalytics::trackPageView(const QString& propertyId, const QString& page)
{
    if (m_url.isEmpty())
        return;

    QUrlQuery query(m_url);
    query.addQueryItem("tid", QUrl::toPercentEncoding(propertyId));
    query.addQueryItem("dp", QUrl::toPercentEncoding(page));
    m_waiting.append(m_url);
    m_waiting.last().setQuery(query);
    if (m_waiting.size() == 1)
        sendNext();
}

void HttpAnalytics::sendNext()
{
    // The front address stays queued until its request ends. Result and fault are treated alike,
    // so a failed view is dropped and the next one goes out.
    const auto done = [this](const auto&) {
        m_waiting.removeFirst();
        if (!m_waiting.isEmpty())
            sendNext();
    };
    m_http->send({.url = m_waiting.first()}, &m_lifetime, done, done);
}

} // namespace platform

/*
 * Sends the requests of the web service clients through the runtime's HTTP client. Each call
 * passes on the owner given at construction and hands its handlers over, so nothing of the request
 * stays in this object.
 */
#include "app/base/services/OstrelServiceBase.h"

#include "app/base/utils/AppSettings.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"

namespace app {

namespace {
constexpr auto CONTENT_TYPE = "application/json";
}

OstrelServiceBase::OstrelServiceBase(QObject* owner)
    : m_owner(owner)
{
}

QString OstrelServiceBase::operationUrl(const QString& servicePath, const QString& operation)
{
    // The parts are joined as they are, so the service path and the operation must each bring
    // their leading slash.
    return "https://" + AppSettings::current().host + servicePath + operation;
}

void OstrelServiceBase::httpPost(const QString& url, const QByteArray& body, ResultHandler onResult,
                                 FaultHandler onFault) const
{
    platform::runtime().http().send(
        {.method = "POST", .url = url, .contentType = CONTENT_TYPE, .body = body}, m_owner,
        std::move(onResult), std::move(onFault));
}

void OstrelServiceBase::httpGet(const QString& url, ResultHandler onResult,
                                FaultHandler onFault) const
{
    const qint64 now = platform::runtime().clock().now().toMSecsSinceEpoch();
    // The time joins an existing query with & or starts a new one: at 1000 ms, "/list" becomes
    // "/list?s=1000" and "/list?a=1" becomes "/list?a=1&s=1000".
    const QString uncached = url + (url.contains('?') ? "&s=" : "?s=") + QString::number(now);
    platform::runtime().http().send({.url = uncached, .contentType = CONTENT_TYPE}, m_owner,
                                    std::move(onResult), std::move(onFault));
}

} // namespace app

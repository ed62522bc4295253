#include "kit/service/CalculatorDataService.h"

#include "kit/service/ServiceUtils.h"
#include "kit/util/ConfigUtils.h"
#include "platform/core/CallLater.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/text/Conversions.h"
#include "platform/text/Json.h"

using namespace platform;

namespace kit {

namespace {

constexpr auto REQUEST_FAILED = "Request.Failed";

QString errorStatusText(const HttpResponse& response)
{
    return QString("The service answered with status %1.").arg(response.status);
}

/// The address in the one spelling that the service sees, and so can check a signature against.
QUrl addressAsSent(const QString& address)
{
    QUrl url = QUrl(address).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (url.path().isEmpty())
        url.setPath("/");
    return url;
}

QByteArray bodyOf(const QVariant& data)
{
    if (isNone(data))
        return {};
    if (isText(data) || data.typeId() == QMetaType::QByteArray)
        return data.toByteArray();
    return toJsonText(data).toUtf8();
}

HttpRequest signedRequest(const HTTPConfig& config)
{
    const QUrl url = addressAsSent(config.url);
    RequestDescription description{config.method, url.toString(QUrl::FullyEncoded),
                                   HTTPConfig::JSON_CONTENT_TYPE,
                                   config.requestDate.value_or(runtime().clock().now())};
    const SignatureHeaders headers = ServiceUtils::getHeaders(description);
    return {.method = config.method.toUtf8(),
            .url = url,
            .contentType = config.responseType.toUtf8(),
            .headers = {{"X-BV-API-CLIENTID", headers.X_BV_API_CLIENTID.toUtf8()},
                        {"X-BV-SIGNATURE", headers.X_BV_SIGNATURE.toUtf8()},
                        {"Content-Type", headers.Content_Type.toUtf8()},
                        {"X-BV-DATE", headers.X_BV_DATE.toUtf8()}},
            .body = bodyOf(config.data)};
}

} // namespace

void CalculatorDataService::getAppData(int, const HttpHandlers& handlers, int)
{
    load("appPath", handlers);
}

void CalculatorDataService::getContentData(int, const HttpHandlers& handlers, int)
{
    load("contentPath", handlers);
}

void CalculatorDataService::getCpData(int, const HttpHandlers& handlers, int)
{
    load("cpPath", handlers);
}

void CalculatorDataService::getFundData(int, const HttpHandlers& handlers, int)
{
    load("fundPath", handlers);
}

void CalculatorDataService::getStaticData(int, const HttpHandlers& handlers, int)
{
    load("dataPath", handlers);
}

void CalculatorDataService::calculate(const HTTPConfig& request, const CalculateHandlers& handlers)
{
    const auto onResult = [handlers](const HttpResponse& response) {
        if (response.isSuccess())
            handlers.onComplete(response.text());
        else
            handlers.onIoError(errorStatusText(response), response.text());
    };
    const auto onFault = [handlers](const HttpFault& fault) {
        if (fault.code == HttpFault::SECURITY)
            handlers.onSecurityError(fault.detail);
        else
            handlers.onIoError(fault.detail, {});
    };
    runtime().http().send(signedRequest(request), handlers.owner, onResult, onFault);
}

void CalculatorDataService::readBaseURL()
{
    m_configuredBase = ServiceUtils::configuredBase();
}

QString CalculatorDataService::base() const
{
    return m_configuredBase ? *m_configuredBase : CalculatorClient::base();
}

void CalculatorDataService::transmit(const ServiceRequest& request, const HttpHandlers& handlers)
{
    const auto onResult = [handlers](const HttpResponse& response) {
        if (response.isSuccess())
            handlers.onResult(response);
        else
            handlers.onFault({REQUEST_FAILED, errorStatusText(response)});
    };
    request.sendOverHttp(request.isPost ? "text/xml" : "",
                         {handlers.owner, onResult, handlers.onFault});
}

void CalculatorDataService::load(const QString& pathKey, const HttpHandlers& handlers)
{
    if (!ConfigUtils::data().contains(pathKey)) {
        const HttpFault fault{REQUEST_FAILED,
                              QString("There is no defined %1 in the config.xml.").arg(pathKey)};
        callLater(handlers.owner, std::bind_front(handlers.onFault, fault));
        return;
    }
    readBaseURL();
    send(ServiceRequest::get(base() + ConfigUtils::text(pathKey)), handlers);
}

} // namespace kit

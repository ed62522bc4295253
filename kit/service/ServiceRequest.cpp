#include "kit/service/ServiceRequest.h"

#include "kit/helper/WPCommunicationManager.h"
#include "kit/service/ServiceUtils.h"
#include "platform/device/Runtime.h"

namespace kit {

ServiceRequest ServiceRequest::get(QString address)
{
    return {false, std::move(address), {}};
}

ServiceRequest ServiceRequest::post(QString address, std::optional<QString> body)
{
    return {true, std::move(address), std::move(body)};
}

QString ServiceRequest::profileAddress(const QString& address, int appId, const QString& profile,
                                       int version)
{
    return withVersion(
        ServiceUtils::withParameters(address + QString::number(appId), {{"profile", profile}}),
        version);
}

QString ServiceRequest::withVersion(const QString& address, int version)
{
    if (version == NO_VERSION)
        return address;
    return ServiceUtils::withParameters(address, {{"appVer", QString::number(version)}});
}

void ServiceRequest::sendOverHttp(const QByteArray& contentType, const HttpHandlers& handlers) const
{
    platform::runtime().http().send({.method = isPost ? "POST" : "GET",
                                     .url = QUrl(address),
                                     .contentType = contentType,
                                     .body = body.value_or("").toUtf8()},
                                    handlers.owner, handlers.onResult, handlers.onFault);
}

void ServiceRequest::sendOverBridge(const QString& service, const CallbackNames& callbacks) const
{
    QJsonArray arguments{address};
    if (isPost)
        arguments << (body ? QJsonValue(*body) : QJsonValue());
    arguments << callbacks.result << callbacks.fault;
    WPCommunicationManager::getInstance().call(service + (isPost ? "HttpPost" : "HttpGet"), {},
                                               arguments);
}

} // namespace kit

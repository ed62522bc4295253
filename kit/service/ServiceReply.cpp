#include "kit/service/ServiceReply.h"

#include "kit/helper/WPCommunicationManager.h"
#include "platform/text/Conversions.h"

namespace kit {

namespace {

QString textAt(const QJsonArray& arguments, int position)
{
    const QVariant value = arguments.at(position).toVariant();
    return platform::isNone(value) ? QString() : platform::toText(value);
}

} // namespace

std::optional<QString> ServiceReply::checkResult(const platform::HttpResponse& response)
{
    if (response.status != STATUS_SUCCESS)
        return statusText(response);
    if (response.body.isEmpty())
        return "Empty result.";
    return std::nullopt;
}

QString ServiceReply::statusText(const platform::HttpResponse& response)
{
    return "Status code: " + QString::number(response.status) + '\r' + response.text();
}

void ServiceReply::addCallbacks(const CallbackNames& names, const QObject* owner,
                                BridgeResultHandler onResult, BridgeFaultHandler onFault)
{
    const auto result = [onResult = std::move(onResult)](const QJsonArray& arguments) {
        onResult(textAt(arguments, 0), textAt(arguments, 1));
        return QJsonValue();
    };
    const auto fault = [onFault = std::move(onFault)](const QJsonArray& arguments) {
        onFault(textAt(arguments, 1));
        return QJsonValue();
    };
    WPCommunicationManager::getInstance().addCallback(names.result, result, owner);
    WPCommunicationManager::getInstance().addCallback(names.fault, fault, owner);
}

bool ServiceReply::hasCallbacks(const CallbackNames& names, const QObject* owner)
{
    const auto& bridge = WPCommunicationManager::getInstance();
    return bridge.hasCallback(names.result, owner) && bridge.hasCallback(names.fault, owner);
}

} // namespace kit

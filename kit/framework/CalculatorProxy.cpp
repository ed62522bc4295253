#include "kit/framework/CalculatorProxy.h"

#include "kit/util/ConfigUtils.h"

namespace kit {

CalculatorProxy::CalculatorProxy(QString name, QVariant data)
    : ICalculatorProxy(std::move(name), std::move(data))
{
}

QString CalculatorProxy::serviceResponseDataType() const
{
    return ConfigUtils::text("serviceResponseDataType", JSON_DATA);
}

QString CalculatorProxy::serviceType() const
{
    return ConfigUtils::text("serviceType", SERVICE_LOCAL);
}

QString CalculatorProxy::appDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_APPDATA_URL, DEFAULT_LOCAL_APPDATA_URL);
}

QString CalculatorProxy::contentDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_CONTENTDATA_URL, DEFAULT_LOCAL_CONTENTDATA_URL);
}

QString CalculatorProxy::cpDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_CPDATA_URL, DEFAULT_LOCAL_CPDATA_URL);
}

QString CalculatorProxy::fundDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_FUNDDATA_URL, DEFAULT_LOCAL_FUNDDATA_URL);
}

QString CalculatorProxy::staticDataUrl() const
{
    return ConfigUtils::text(CONFIG_NODE_STATICDATA_URL, DEFAULT_LOCAL_STATICDATA_URL);
}

QString CalculatorProxy::calculateDataUrl() const
{
    return ConfigUtils::text("calculateDataUrl");
}

} // namespace kit

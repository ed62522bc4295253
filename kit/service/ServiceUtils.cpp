#include "kit/service/ServiceUtils.h"

#include "kit/service/KitSettings.h"
#include "kit/util/ConfigUtils.h"
#include "kit/util/DateUtils.h"
#include "kit/vo/EmbeddedAppConfigs.h"
#include "platform/core/Error.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/text/Conversions.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

using namespace platform;

namespace kit {

namespace {

constexpr auto SERVICE_ENDPOINTS = "serviceEndpoints";
constexpr auto BASE_URL = "baseURL";

Error missingFromConfiguration(const QString& what)
{
    return Error(QString("There is no defined %1 the config.xml. Please check your application "
                         "config.xml.")
                     .arg(what));
}

int configuredInteger(const QString& key)
{
    return toInt32(toNumber(ConfigUtils::data().value(key)));
}

} // namespace

QString ServiceUtils::getServiceURL(const QString& endpoint, bool cacheBuster,
                                    const QueryParameters& parameters, bool useBase)
{
    if (!ConfigUtils::data().contains(SERVICE_ENDPOINTS))
        throw missingFromConfiguration("serviceEndpoints in");
    const auto path = ConfigUtils::childText(SERVICE_ENDPOINTS, endpoint);
    if (!path)
        throw missingFromConfiguration(endpoint + " node in the serviceEndpoints of");

    const QString base = useBase ? ConfigUtils::text("apiBaseURL") : QString();
    const QString address = withParameters(base + *path, parameters);
    return cacheBuster ? withTimeParameter(address, "cacheBuster") : address;
}

HTTPConfig ServiceUtils::createHTTPConfig(const QString& endpoint, const QString& method,
                                          const QVariant& data, const QString& responseType,
                                          bool cacheBuster, bool useBase,
                                          const QueryParameters& parameters)
{
    return {.method = method,
            .url = getServiceURL(endpoint, cacheBuster, parameters, useBase),
            .data = data,
            .responseType = responseType};
}

QString ServiceUtils::canonicalize(RequestDescription& description)
{
    if (description.httpMethod == "GET")
        description.contentType.clear();
    return description.httpMethod + description.absoluteUri + description.contentType
        + DateUtils::getHTMLFormattedUTCString(description.date);
}

QString ServiceUtils::getSignature(RequestDescription& description, const QString& key)
{
    const QByteArray digest = QMessageAuthenticationCode::hash(
        canonicalize(description).toUtf8(), key.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64());
}

SignatureHeaders ServiceUtils::getHeaders(RequestDescription& description)
{
    const EmbeddedAppConfigs identity = KitSettings::APPCONFIGS();
    const QString signature = getSignature(description, identity.key);
    return {.X_BV_API_CLIENTID = identity.clientId,
            .X_BV_SIGNATURE = signature,
            .X_BV_DATE = DateUtils::getHTMLFormattedUTCString(description.date),
            .Content_Type = description.contentType};
}

QString ServiceUtils::withParameters(QString address, const QueryParameters& parameters)
{
    for (const auto& [name, value] : parameters) {
        address += address.contains('?') ? '&' : '?';
        address += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return address;
}

QString ServiceUtils::withTimeParameter(const QString& address, const QString& name)
{
    const qint64 now = runtime().clock().now().toMSecsSinceEpoch();
    return withParameters(address, {{name, QString::number(now)}});
}

QString ServiceUtils::configuredBase()
{
    return ConfigUtils::data().contains(BASE_URL) ? ConfigUtils::text(BASE_URL)
                                                  : KitSettings::defaultBase();
}

int ServiceUtils::appID()
{
    return configuredInteger("appID");
}

int ServiceUtils::versionID()
{
    return configuredInteger("versionID");
}

} // namespace kit

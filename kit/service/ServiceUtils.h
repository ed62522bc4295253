#pragma once

#include "kit/service/HTTPConfig.h"

namespace kit {

/// Names and values in the order in which they enter an address.
using QueryParameters = QList<std::pair<QString, QString>>;

/// What a signature covers.
struct RequestDescription {
    QString httpMethod;
    QString absoluteUri;
    QString contentType;
    QDateTime date;
};

/// The values of a signed request's four headers.
struct SignatureHeaders {
    QString X_BV_API_CLIENTID;
    QString X_BV_SIGNATURE;
    QString X_BV_DATE;
    QString Content_Type;
};

/// Builds the addresses of the kit's web services, and signs requests.
struct ServiceUtils {
    /// Throws an Error when the configuration lacks the endpoint.
    static QString getServiceURL(const QString& endpoint, bool cacheBuster = true,
                                 const QueryParameters& parameters = {}, bool useBase = true);
    static HTTPConfig createHTTPConfig(const QString& endpoint, const QString& method,
                                       const QVariant& data, const QString& responseType,
                                       bool cacheBuster, bool useBase = true,
                                       const QueryParameters& parameters = {});

    /// These three empty the content type of a GET's description.
    static QString canonicalize(RequestDescription& description);
    static QString getSignature(RequestDescription& description, const QString& key);
    /// Signs with the client identity of the settings, and throws an Error when there is none.
    static SignatureHeaders getHeaders(RequestDescription& description);

    /// Adds the parameters, percent-encoded, to the query that the address may already have.
    static QString withParameters(QString address, const QueryParameters& parameters);
    /// Adds the current time in milliseconds under that name, so that no cache answers.
    static QString withTimeParameter(const QString& address, const QString& name = "s");
    /// The configured "baseURL", or else the default base.
    static QString configuredBase();
    /// The configured "appID" and "versionID"; 0 where there is none.
    static int appID();
    static int versionID();
};

} // namespace kit

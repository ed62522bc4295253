#include "platform/net/Network.h"

#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace platform {

Network::Network(const QString& extraCaFile)
{
    if (extraCaFile.isEmpty())
        return;

    QFile file(extraCaFile);
    if (file.open(QIODevice::ReadOnly))
        m_extraAuthorities = QSslCertificate::fromDevice(&file);
    if (m_extraAuthorities.isEmpty()) {
        throw Error(QString("The setting tls/extraCaFile must name a PEM file of certificates, and "
                            "%1 is none.")
                        .arg(extraCaFile));
    }
}

Network::~Network() = default;

QNetworkReply* Network::start(const HttpRequest& request)
{
    const QString scheme = request.url.scheme();
    if (scheme != "http" && scheme != "https")
        return nullptr;

    if (!m_manager) {
        m_manager = std::make_unique<QNetworkAccessManager>();
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }

    QNetworkRequest outgoing(request.url);
    if (scheme == "https" && !m_extraAuthorities.isEmpty()) {
        // Asking for them reads some hundred files.
        static const auto systemAuthorities = QSslConfiguration::systemCaCertificates();
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(systemAuthorities + m_extraAuthorities);
        outgoing.setSslConfiguration(tls);
    }
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    if (request.method == "GET")
        return m_manager->get(outgoing);
    if (request.method == "POST")
        return m_manager->post(outgoing, request.body);
    return m_manager->sendCustomRequest(outgoing, request.method, request.body);
}

} // namespace platform

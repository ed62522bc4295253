#pragma once

#include <QList>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

struct HttpRequest;

/// The connection rules of every request: http and https only, certificates always verified,
/// redirects on the same origin only, cookies kept for the run.
class Network {
public:
    /// `extraCaFile` holds authorities that are trusted besides the system's. Throws an Error if a
    /// file is named and holds none.
    explicit Network(const QString& extraCaFile = {});
    ~Network();

    /// Null for an address that is not http or https. The caller disposes of the reply.
    QNetworkReply* start(const HttpRequest& request);

private:
    QList<QSslCertificate> m_extraAuthorities;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace platform

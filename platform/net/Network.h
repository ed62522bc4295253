#pragma once

#include <QList>
#include <QSslCertificate>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QThread;

namespace platform {

struct HttpRequest;

/// The connection rules of every request: http and https only, certificates always verified,
/// redirects on the same origin only, cookies kept for the run.
///
/// Loading TLS and the authorities takes longer than all the rest of the app's start, so it is done
/// aside, and the first requests wait for it.
class Network {
public:
    /// Gets null for an address that is not http or https. It has to dispose of the reply.
    using StartHandler = std::function<void(QNetworkReply*)>;

    /// `extraCaFile` holds authorities that are trusted besides the system's. Throws an Error if a
    /// file is named and holds none.
    explicit Network(const QString& extraCaFile = {});
    ~Network();

    /// Returns at once. The handler runs later, unless `owner` or this network is destroyed first.
    /// A reply still under way ends with this network, and reports nothing.
    void start(const HttpRequest& request, QObject* owner, StartHandler onStarted);

private:
    void loadTls();
    QNetworkReply* send(const HttpRequest& request);

    QByteArray m_extraAuthorities;
    /// Written by the loader, and read once it has finished. Empty leaves the choice to Qt.
    QList<QSslCertificate> m_authorities;
    std::unique_ptr<QThread> m_loader;
    bool m_isLoaded = false;
    QList<std::function<void()>> m_waiting;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace platform

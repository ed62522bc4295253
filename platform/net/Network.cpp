/*
 * Starts requests on one shared QNetworkAccessManager once TLS is loaded. The first start()
 * launches a loader thread through loadTls(), and requests queue in m_waiting until it finishes;
 * later ones go through callLater(). Either way send() builds the request and the handler gets the
 * reply. Only the loader's function runs on the other thread.
 */
#include "platform/net/Network.h"

#include "platform/core/CallLater.h"
#include "platform/core/Error.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

namespace platform {

Network::Network(const QString& extraCaFile)
{
    if (extraCaFile.isEmpty())
        return;

    QFile file(extraCaFile);
    if (file.open(QIODevice::ReadOnly))
        m_extraAuthorities = file.readAll();
    // A file that could not be opened leaves the array empty and so ends in the same error.
    if (!m_extraAuthorities.contains("-----BEGIN CERTIFICATE-----")) {
        throw Error(QString("The setting tls/extraCaFile must name a PEM file of certificates, and "
                            "%1 is none.")
                        .arg(extraCaFile));
    }
}

Network::~Network()
{
    // The loader's function writes to members, and a QThread must not be destroyed while it runs.
    if (m_loader)
        m_loader->wait();
}

void Network::start(const HttpRequest& request, QObject* owner, StartHandler onStarted)
{
    // The QPointer lets a request whose owner has gone by now be skipped before anything is sent.
    const auto begin = [this, request, owner = QPointer(owner), onStarted = std::move(onStarted)] {
        if (owner)
            guarded([&] { onStarted(send(request)); });
    };
    if (m_isLoaded) {
        callLater(m_loader.get(), begin);
        return;
    }
    m_waiting.append(begin);
    if (!m_loader)
        loadTls();
}

void Network::loadTls()
{
    m_loader.reset(QThread::create([this] {
        if (QSslSocket::supportsSsl() && !m_extraAuthorities.isEmpty()) {
            // Static, so that the system's list is read once per process, however many networks
            // there are.
            static const auto systemAuthorities = QSslConfiguration::systemCaCertificates();
            m_authorities = systemAuthorities + QSslCertificate::fromData(m_extraAuthorities);
        }
    }));
    // The QThread object belongs to the thread that made it, so this runs there and not on the
    // loader. From here on m_authorities is only read.
    QObject::connect(m_loader.get(), &QThread::finished, m_loader.get(), [this] {
        m_isLoaded = true;
        for (const auto& begin : std::exchange(m_waiting, {}))
            begin();
    });
    // Not before the event loop has had a turn to draw: the first frame would have to compete.
    callLater(m_loader.get(), [this] {
        QTimer::singleShot(std::chrono::milliseconds(20), m_loader.get(),
                           [this] { m_loader->start(); });
    });
}

QNetworkReply* Network::send(const HttpRequest& request)
{
    const QString scheme = request.url.scheme();
    if (scheme != "http" && scheme != "https")
        return nullptr;

    // Made on first use, which comes after the loader has finished.
    if (!m_manager) {
        m_manager = std::make_unique<QNetworkAccessManager>();
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }

    QNetworkRequest outgoing(request.url);
    if (scheme == "https" && !m_authorities.isEmpty()) {
        // setCaCertificates() replaces the list, which is why m_authorities holds the system's
        // certificates as well as the extra ones.
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(m_authorities);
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

/*
 * Fetches the bytes at an address by one of two routes. An http or https address goes to the
 * runtime's HTTP client, and a status outside 200 to 299 becomes a fault. Any other address goes
 * through filePath() and is read with QFile.
 */
#include "platform/net/AddressLoader.h"

#include "platform/core/CallLater.h"
#include "platform/device/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace platform {

namespace {

QString filePath(const QString& address)
{
    const QUrl url(address);
    if (url.isLocalFile())
        return url.toLocalFile();
    // QFile knows a resource by its leading colon, so "qrc:/a.xml" has to become ":/a.xml".
    if (url.scheme() == "qrc")
        return ':' + url.path();
    // A query, as is added to get past caches, is no part of a file's name.
    return QDir(QCoreApplication::applicationDirPath()).filePath(address.section('?', 0, 0));
}

} // namespace

void loadAddress(const QString& address, QObject* owner, ContentHandler onLoaded,
                 HttpClient::FaultHandler onFault)
{
    if (const QUrl url(address); url.scheme() == "http" || url.scheme() == "https") {
        const auto onResult = [=](const HttpResponse& response) {
            if (response.isSuccess())
                onLoaded(response.body);
            else
                onFault(HttpFault::brokenConnection(QString("Status %1").arg(response.status)));
        };
        runtime().http().send({.url = url}, owner, onResult, onFault);
        return;
    }

    // Put off even though a file could be read at once, so that callers see the same order as with
    // a web address.
    callLater(owner, [=] {
        QFile file(filePath(address));
        if (file.open(QFile::ReadOnly))
            onLoaded(file.readAll());
        else
            onFault(HttpFault::brokenConnection(file.errorString()));
    });
}

} // namespace platform

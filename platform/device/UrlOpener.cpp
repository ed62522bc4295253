/*
 * Checks an address's scheme before a subclass's launch() gets it; QUrl lowercases schemes, so
 * "HTTPS:" matches too.
 */
#include "platform/device/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool UrlOpener::open(const QUrl& url)
{
    static const QStringList schemes{"tel", "http", "https", "mailto"};
    return url.isValid() && schemes.contains(url.scheme()) && launch(url);
}

bool DesktopUrlOpener::launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform

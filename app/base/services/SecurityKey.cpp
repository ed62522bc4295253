/*
 * Signs a text, taking both it and the key as UTF-8. The 32 bytes of the digest become 64
 * hexadecimal digits.
 */
#include "app/base/services/SecurityKey.h"

#include "app/base/utils/AppSettings.h"

#include <QMessageAuthenticationCode>

namespace app {

QString securityKeyFor(const QString& signedText)
{
    const QByteArray digest = QMessageAuthenticationCode::hash(
        signedText.toUtf8(), AppSettings::current().sharedKey.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().toUpper());
}

} // namespace app

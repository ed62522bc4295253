#pragma once

#include <QMessageAuthenticationCode>
#include <QStringList>

namespace tools {

/// The keyed hash that signs a request's fields. It shares no code with the app's on purpose: the
/// one is the check on the other.
inline QString securityKey(const QString& sharedKey, const QStringList& fields)
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, sharedKey.toUtf8());
    for (const QString& field : fields)
        code.addData(field.toUtf8());
    return code.result().toHex().toUpper();
}

} // namespace tools

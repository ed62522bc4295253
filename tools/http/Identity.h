#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace tools {

/// A self-signed certificate for the loopback address, with its private key.
struct Identity {
    /// Reads the pair from an existing directory, and has the `openssl` program make it first if
    /// it is missing or has expired. Throws a std::runtime_error if that fails.
    static Identity loadOrCreate(const QString& directory);

    QString certificateFile; ///< What a client must trust.
    QSslCertificate certificate;
    QSslKey privateKey;
};

} // namespace tools

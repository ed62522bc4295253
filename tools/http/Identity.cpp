/*
 * Keeps a self-signed certificate and its key as two PEM files in a directory. If load() finds no
 * usable pair, loadOrCreate() runs openssl and loads again; that second load, not the program's
 * exit status, decides whether it worked.
 */
#include "tools/http/Identity.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <optional>
#include <stdexcept>

namespace tools {

namespace {

std::optional<Identity> load(const QString& certificateFile, const QString& keyFile)
{
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return std::nullopt;

    // The key type has to match the one that loadOrCreate() asks openssl for.
    Identity identity{certificateFile, QSslCertificate(&certificate), QSslKey(&key, QSsl::Ec)};
    if (identity.certificate.isNull() || identity.privateKey.isNull()
        || identity.certificate.expiryDate() < QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return identity;
}

} // namespace

Identity Identity::loadOrCreate(const QString& directory)
{
    const QString certificateFile = QDir(directory).absoluteFilePath("certificate.pem");
    const QString keyFile = QDir(directory).absoluteFilePath("private-key.pem");
    if (const auto identity = load(certificateFile, keyFile))
        return *identity;

    // The file names are added as separate arguments later, so a directory with spaces in its name
    // stays whole.
    const QStringList request = QProcess::splitCommand(
        u"req -x509 -noenc -days 3650 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
        "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost");
    QProcess openssl;
    openssl.start("openssl", request + QStringList{"-out", certificateFile, "-keyout", keyFile});
    // False if the program did not start or outran the default 30 seconds; errorString() then has
    // the reason.
    const bool ran = openssl.waitForFinished();
    if (const auto identity = load(certificateFile, keyFile))
        return *identity;

    const QString reason = ran ? openssl.readAllStandardError().trimmed() : openssl.errorString();
    throw std::runtime_error("The openssl program made no certificate: " + reason.toStdString());
}

} // namespace tools

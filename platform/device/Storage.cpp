/*
 * Maps relative paths onto files below one directory and reads, replaces, removes or renames them
 * whole. Each file operation goes through resolve() first, and a refused path fails there, before
 * the disk is touched. A missing or unreadable file reads as an empty optional; the other
 * operations report failure as false.
 */
#include "platform/device/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcStorage, "ostrel.storage")

constexpr auto FILE_PERMISSIONS = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto FOLDER_PERMISSIONS = FILE_PERMISSIONS | QFile::ExeOwner;

// Climbs until an ancestor exists, then creates the missing folders on the way back down. Folders
// that already exist keep their permissions; a file in the way gives false.
bool makePrivateFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.exists())
        return folder.isDir();
    return makePrivateFolder(folder.absolutePath()) && QDir().mkdir(path, FOLDER_PERMISSIONS);
}

} // namespace

Storage::Storage(QString directory)
    : m_directory(QDir(directory).absolutePath())
{
}

bool Storage::exists(const QString& path) const
{
    const auto name = resolve(path);
    return name && QFileInfo::exists(*name);
}

std::optional<QByteArray> Storage::read(const QString& path) const
{
    const auto name = resolve(path);
    if (!name || !QFileInfo(*name).isFile())
        return std::nullopt;

    QFile file(*name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

bool Storage::write(const QString& path, const QByteArray& content)
{
    const auto name = resolve(path);
    if (!name || !makePrivateFolder(QFileInfo(*name).absolutePath())) {
        qCWarning(lcStorage) << "Cannot make the folder for" << path;
        return false;
    }

    // QSaveFile::commit() overlooks an error in its own last flush, so flush first.
    QSaveFile file(*name);
    // Permissions are narrowed before any content is written. If a step fails, the rest are
    // skipped and the old file stays, since QSaveFile replaces it only on commit().
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(FILE_PERMISSIONS)
        && file.write(content) == content.size() && file.flush() && file.commit();
    if (!written)
        qCWarning(lcStorage) << "Cannot write" << path << ':' << file.errorString();
    return written;
}

bool Storage::remove(const QString& path)
{
    const auto name = resolve(path);
    return name && (!QFileInfo::exists(*name) || QFile::remove(*name));
}

bool Storage::moveAside(const QString& path)
{
    const auto name = resolve(path);
    if (!name)
        return false;

    QString aside = *name + ".damaged";
    // For a.txt the names tried are a.txt.damaged, a.txt.damaged2, a.txt.damaged3 and so on.
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = *name + ".damaged" + QString::number(number);
    return QDir().rename(*name, aside);
}

std::optional<QString> Storage::resolve(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    // Cleaning folds inner steps first: "a/../b" becomes "b" and passes, while "a/../../b" becomes
    // "../b" and is refused.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean.split('/').contains(".."))
        return std::nullopt;
    return m_directory + '/' + clean;
}

} // namespace platform

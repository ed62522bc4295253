#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// Whole files in the app's private directory, named by relative paths such as "assets/a.txt".
/// Folders and files are for their owner alone. A path that leaves the directory is refused.
class Storage {
public:
    explicit Storage(QString directory);
    virtual ~Storage() = default;

    const QString& directory() const { return m_directory; }

    bool exists(const QString& path) const;
    std::optional<QByteArray> read(const QString& path) const;

    /// Replaces the file whole or not at all. A failure is logged.
    [[nodiscard]] virtual bool write(const QString& path, const QByteArray& content);

    /// True when the file is gone, also if it never was there.
    bool remove(const QString& path);

    /// Keeps a damaged file under a free name beside it, so that it is not overwritten.
    [[nodiscard]] bool moveAside(const QString& path);

private:
    std::optional<QString> resolve(const QString& path) const;

    QString m_directory;
};

} // namespace platform

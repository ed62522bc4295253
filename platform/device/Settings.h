#pragma once

#include <QHash>
#include <QString>

namespace platform {

/// The installation's read-only settings, by keys of the form "section/name".
class Settings {
public:
    Settings() = default;
    explicit Settings(QHash<QString, QString> values);

    /// Reads an INI file. A value is the rest of its line, trimmed and otherwise as it stands, so a
    /// key or an address may hold any character. Throws an Error that says what to fix.
    static Settings load(const QString& path);

    /// A setting that is absent or empty gives the fallback.
    QString text(const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& key, bool fallback) const;

    void set(const QString& key, const QString& value) { m_values.insert(key, value); }

private:
    QHash<QString, QString> m_values;
};

} // namespace platform

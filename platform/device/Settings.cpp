#include "platform/device/Settings.h"

#include "platform/core/Error.h"

#include <QFile>
#include <QTextStream>

namespace platform {

Settings::Settings(QHash<QString, QString> values)
    : m_values(std::move(values))
{
}

// QSettings would end a value at a semicolon, split it at a comma and drop its backslashes.
Settings Settings::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QString("The settings file %1 cannot be read (%2). Create it, or name another "
                            "with --settings.")
                        .arg(path, file.errorString()));
    }

    Settings settings;
    QString section;
    QTextStream stream(&file);
    for (int number = 1; !stream.atEnd(); ++number) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1).chopped(1).trimmed();
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            settings.set(section + '/' + line.first(equals).trimmed(),
                         line.sliced(equals + 1).trimmed());
        } else {
            throw Error(QString("Line %1 of the settings file %2 must be a [section] or a "
                                "name=value pair.")
                            .arg(QString::number(number), path));
        }
    }
    return settings;
}

QString Settings::text(const QString& key, const QString& fallback) const
{
    const QString value = m_values.value(key);
    return value.isEmpty() ? fallback : value;
}

bool Settings::flag(const QString& key, bool fallback) const
{
    const QString value = text(key).toLower();
    if (value.isEmpty())
        return fallback;
    return !QStringList{"false", "0", "no", "off"}.contains(value);
}

} // namespace platform

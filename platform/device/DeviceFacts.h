#pragma once

#include <QSize>
#include <QStringList>
#include <QVariant>

namespace platform {

/// What the app runs on.
struct DeviceFacts {
    /// The system's three-letter code ("LNX", "AND", "IOS", ...), a blank and the runtime's
    /// version.
    QString version;
    QString operatingSystem;
    QString manufacturer;
    QString cpuArchitecture;
    QStringList languages;
    QSize screenSize;
    double screenDpi = 0;
    int screenDepth = 0;
    bool hasTouchScreen = false;

    static DeviceFacts detect();

    /// These facts and what the runtime can do, by name, for diagnostic reports.
    QList<std::pair<QString, QVariant>> capabilities() const;
};

} // namespace platform

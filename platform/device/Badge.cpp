#include "platform/device/Badge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

namespace platform {

namespace {

/// Asked first, because connecting without a bus would launch one.
bool hasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

} // namespace

LauncherBadge::LauncherBadge(QString desktopFileName)
    : m_desktopFileName(std::move(desktopFileName))
{
}

void LauncherBadge::setNumber(int number)
{
    if (!hasSessionBus())
        return;

    auto update = QDBusMessage::createSignal("/", "com.canonical.Unity.LauncherEntry", "Update");
    update << QString("application://%1.desktop").arg(m_desktopFileName)
           << QVariantMap{{"count", qint64(number)}, {"count-visible", number > 0}};
    QDBusConnection::sessionBus().send(update);
}

} // namespace platform

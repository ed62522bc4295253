/*
 * Checks the badge number that is sent to the desktop's launcher over D-Bus, first without a
 * session bus and then with a private one. The test starts its own daemon, subscribes to the
 * signal as a launcher would, and compares what arrives.
 */
#include "platform/device/Badge.h"

#include "tests/support/TestRegistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// Stands in for the desktop's launcher and records each update in order of arrival.
class Launcher : public QObject {
    Q_OBJECT

public:
    QStringList apps;
    QList<QVariantMap> updates;

public slots:
    void update(const QString& app, const QVariantMap& properties)
    {
        apps.append(app);
        updates.append(properties);
    }
};

} // namespace

class BadgeTest : public QObject {
    Q_OBJECT

private slots:
    // One function, because a process connects to its session bus only once.
    void signalsTheLauncherOnlyWhenThereIsABus()
    {
        const QTemporaryDir directory;
        // With no address set and an empty runtime directory, there is no session bus to be found.
        // Setting 7 must then do no harm, and the 7 must not turn up among the later updates.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", directory.path().toUtf8());
        platform::LauncherBadge badge("ostrel-velder");
        badge.setNumber(7);

        QProcess daemon;
        daemon.start("dbus-daemon",
                     {"--session", "--nofork", "--print-address",
                      "--address=unix:path=" + directory.filePath("private-bus")});
        // Runs also when a failed check returns early, so the daemon never outlives the test.
        const auto endDaemon = qScopeGuard([&] {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            QDBusConnection::disconnectFromBus("launcher");
            daemon.terminate();
            daemon.waitForFinished();
        });
        // The daemon prints its address once it is listening, so this wait also ensures that it
        // accepts connections.
        QVERIFY(daemon.waitForReadyRead());
        const QByteArray address = daemon.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        Launcher launcher;
        auto bus = QDBusConnection::connectToBus(address, "launcher");
        // An empty service and path match any sender.
        QVERIFY(bus.connect({}, {}, "com.canonical.Unity.LauncherEntry", "Update", &launcher,
                            SLOT(update(QString, QVariantMap))));
        // A round trip, after which the daemon knows of the subscription.
        QVERIFY(bus.interface()->registeredServiceNames().isValid());

        badge.setNumber(3);
        badge.setNumber(0);
        // A count of 0 is sent along with the order to hide the badge.
        const QList<QVariantMap> expected{{{"count", 3}, {"count-visible", true}},
                                          {{"count", 0}, {"count-visible", false}}};
        QTRY_COMPARE(launcher.updates, expected);
        // Variants of different integer types can compare equal, so the comparison above would not
        // notice a plain int.
        QCOMPARE(launcher.updates.first()["count"].typeId(), QMetaType::LongLong);
        QCOMPARE(launcher.apps.first(), "application://ostrel-velder.desktop");
    }
};

OSTREL_TEST(BadgeTest)
#include "BadgeTest.moc"

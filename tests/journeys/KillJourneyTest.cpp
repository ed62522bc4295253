#include "kit/util/XmlUtils.h"
#include "tests/app/model/ModelFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>

using kit::XmlUtils;
using support::Journey;

namespace {

constexpr int USUAL_KILLS = 8;
constexpr int PATIENCE_MS = 120'000;

/// The taps are blind, so the messages say what may happen to them. A short one has its Delete
/// button where the taps fall. A long one has it out of sight, and so must never be missing.
const QString SHORT_TEXT = "Delete me.";
const QString LONG_TEXT = QString("Keep me.<br>").repeated(60);

/// How far a run gets before its end is drawn by lot.
enum Stage { Started, Fetched, Read, Deleted, STAGE_COUNT };

/// A program that does not outlive its test.
class Child final : public QProcess {
public:
    Child(const QString& program, const QStringList& arguments, const QString& display = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        setProcessEnvironment(environment);
        start(program, arguments);
    }

    ~Child() override
    {
        terminate();
        waitForFinished(PATIENCE_MS);
    }
};

/// The places to tap, round and round, to open the top message and delete it if it is short.
QList<QPoint> rehearse(Journey& journey)
{
    QList<QPoint> places;
    const auto note = [&](const QString& name) {
        journey.see(name);
        if (const QQuickItem* item = journey.find(name))
            places.append(Journey::centerOf(*item).toPoint());
    };
    journey.push("Rehearsal", SHORT_TEXT);
    note("Close");
    journey.tap("Close");
    note("Rehearsal");
    journey.tap("Rehearsal");
    note("Back");
    note("Delete");
    journey.tap("Delete");
    note("Yes");
    journey.tap("Yes");

    // Close, Back, the row, Delete, Yes: the first two lead to the inbox from wherever the app is.
    if (places.size() > 2)
        places.swapItemsAt(1, 2);
    return places;
}

/// Ever more slowly, so that the slowest machine keeps up in the end.
QStringList xdotoolScript(const QList<QPoint>& places)
{
    QStringList words;
    for (int tap = 0; tap < 200; ++tap) {
        const QPoint place = places[(tap + 2) % places.size()];
        words << "mousemove" << QString::number(place.x()) << QString::number(place.y()) << "click"
              << "1"
              << "sleep" << QString::number(0.4 + 0.02 * tap);
    }
    return words;
}

/// Whether each stored message is read, by its title. Throws if the file is damaged.
QMultiHash<QString, bool> storedInbox(const Journey& journey)
{
    const QByteArray file =
        journey.devices.storage->read(support::ModelFixture::INBOX_FILE).value();
    QMultiHash<QString, bool> inbox;
    for (const QDomElement& message : XmlUtils::children(XmlUtils::parse(file), "message")) {
        inbox.insert(XmlUtils::child(message, "title").text(),
                     XmlUtils::child(message, "isRead").text() == "true");
    }
    return inbox;
}

Stage stageOf(const QMultiHash<QString, bool>& inbox, const QString& kept, const QString& doomed)
{
    if (!inbox.contains(kept))
        return Started;
    if (!inbox.contains(doomed))
        return Deleted;
    return inbox.value(doomed) ? Read : Fetched;
}

} // namespace

/// The real program on a virtual display, under real pointer input. OSTREL_KILLS says how often it
/// is killed.
class KillJourneyTest : public QObject {
    Q_OBJECT

public:
    /// Qt Test would end a long series after five minutes. Each wait here has its own limit.
    KillJourneyTest() { qputenv("QTEST_FUNCTION_TIMEOUT", "86400000"); }

private slots:
    void noMessageIsLostOrDoubled()
    {
        Journey journey(tools::SampleEmployees::NASHVILLE);
        const QList<QPoint> places = rehearse(journey);
        QVERIFY(!QTest::currentTestFailed());
        journey.quit();

        const QString settings = journey.devices.directory.filePath("settings.ini");
        const QString storage = journey.devices.storage->directory();
        journey.standIn.writeSettings(settings);

        Child screen("Xvfb", {"-displayfd", "1", "-screen", "0", "600x960x24", "-noreset"});
        QTRY_VERIFY_WITH_TIMEOUT(screen.canReadLine(), PATIENCE_MS);
        const QString display = ':' + screen.readLine().trimmed();

        const int kills =
            qEnvironmentVariable("OSTREL_KILLS", QString::number(USUAL_KILLS)).toInt();
        QRandomGenerator& lot = *QRandomGenerator::global();
        QStringList kept;
        QStringList read;
        for (int run = 0; run <= kills; ++run) {
            const QString longTitle = QString("Long %1").arg(run);
            const QString shortTitle = QString("Short %1").arg(run);
            journey.standIn.addMessage(kept.emplaceBack(longTitle), LONG_TEXT);
            journey.standIn.addMessage(shortTitle, SHORT_TEXT);

            Child program(QCoreApplication::applicationDirPath() + "/ostrel-velder",
                          {"--settings", settings, "--storage", storage, "--size", "600x960"},
                          display);
            const auto reaches = [&](Stage stage) {
                const auto isDecided = [&] {
                    return program.state() == QProcess::NotRunning
                        || stageOf(storedInbox(journey), longTitle, shortTitle) >= stage;
                };
                return QTest::qWaitFor(isDecided, PATIENCE_MS)
                    && program.state() != QProcess::NotRunning;
            };

            const bool isLastLook = run == kills;
            const auto goal = isLastLook ? Fetched : Stage(run % STAGE_COUNT);
            std::optional<Child> hand;
            if (goal > Started) {
                QVERIFY2(reaches(Fetched), program.readAllStandardError());
                // Whatever the earlier kills have interrupted, this fetch has made up for it.
                const auto inbox = storedInbox(journey);
                for (const QString& title : std::as_const(kept))
                    QVERIFY2(inbox.contains(title), qPrintable(title + " is lost"));
                if (isLastLook)
                    break;
                hand.emplace("xdotool", xdotoolScript(places), display);
                QVERIFY2(reaches(goal), program.readAllStandardError());
            }
            if (goal == Deleted)
                journey.standIn.sendMessage(kept.emplaceBack("Pushed " + longTitle), LONG_TEXT);

            // The end comes after a random time, or sooner, in the midst of writing some file.
            const QFileSystemWatcher watcher({storage + "/assets"});
            QSignalSpy changes(&watcher, &QFileSystemWatcher::directoryChanged);
            for (int left = lot.bounded(1, 5); left > 0 && changes.wait(lot.bounded(1500));
                 --left) {}
            QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError());
            program.kill();
            QVERIFY(program.waitForFinished(PATIENCE_MS));

            const auto inbox = storedInbox(journey);
            QCOMPARE(inbox.uniqueKeys().size(), inbox.size());
            for (const QString& title : std::as_const(read))
                QVERIFY2(inbox.value(title, true), qPrintable(title + " is unread again"));
            read = inbox.keys(true);
        }
        QCOMPARE(QDir(storage + "/assets").entryList({"*.damaged*"}), {});
    }
};

OSTREL_TEST(KillJourneyTest)
#include "KillJourneyTest.moc"

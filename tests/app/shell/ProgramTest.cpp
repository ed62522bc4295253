/*
 * Runs the built ostrel-velder program as a separate process, with its settings and storage in a
 * temporary folder. One test writes settings.ini first and waits for the program's first page
 * view; the other leaves the file out and expects the program to end by itself.
 */
#include "tests/support/RunningStandIn.h"
#include "tests/support/TestRegistry.h"

#include <QProcess>

namespace {

constexpr int PATIENCE_MS = 60'000;

void start(QProcess& program, const QTemporaryDir& folder)
{
    program.start(
        QCoreApplication::applicationDirPath() + "/ostrel-velder",
        {"--settings", folder.filePath("settings.ini"), "--storage", folder.filePath("storage")});
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheRealDevices()
    {
        const support::RunningStandIn standIn;
        const QTemporaryDir folder;
        standIn.writeSettings(folder.filePath("settings.ini"));

        QProcess program;
        start(program, folder);
        QTRY_COMPARE_WITH_TIMEOUT(standIn.pageViews(), QStringList{"/android/Registration"},
                                  PATIENCE_MS);
        // One page view is not enough: the program must still be running after it, and must end
        // within the same limit once asked to.
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(PATIENCE_MS));
    }

    void saysWhatToFixAndExitsWith2()
    {
        const QTemporaryDir folder;
        QProcess program;
        start(program, folder);
        QVERIFY(program.waitForFinished(PATIENCE_MS));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("settings.ini"));
    }
};

OSTREL_TEST(ProgramTest)
#include "ProgramTest.moc"

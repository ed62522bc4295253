/*
 * Checks that files are stored privately, stay within their directory and are replaced whole or
 * not at all. Most tests work on a fresh temporary directory through Fixture. Failing writes are
 * provoked by a limit on the file size, which either makes the write report an error or kills a
 * forked writer in the middle of it.
 */
#include "platform/device/Storage.h"

#include "tests/support/TestRegistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr auto FILE_NAME = "assets/inbox.xml";
constexpr int ROOM = 100;

/// Until the guard ends, the system refuses to let a file grow beyond ROOM, as a full disk would.
/// Unlike permissions, this also holds for root.
[[nodiscard]] auto limitFileSize(void (*onExcess)(int))
{
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{ROOM, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // The capture installs the handler and keeps the former one for the guard. By default SIGXFSZ
    // ends the process. If it is ignored, the write itself fails instead.
    return qScopeGuard([before, handler = std::signal(SIGXFSZ, onExcess)] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

// Gives the permission bits in octal, such as "600". For a missing file the status stays zeroed
// and the result is "0".
QString modeOf(const QString& path)
{
    struct stat status {};
    stat(QFile::encodeName(path), &status);
    return QString::number(status.st_mode & 0777, 8);
}

// Must be called before the call that warns. The test fails if the warning doesn't come.
void expectWarning()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot "));
}

struct Fixture {
    // Hidden files are listed too, so that a leftover temporary file can't go unnoticed.
    QStringList assets() const
    {
        return QDir(root.filePath("data/app/assets")).entryList(QDir::Files | QDir::Hidden);
    }

    // Declared before storage, whose path is derived from it. The directory data/app doesn't exist
    // yet, so the first write has to create it.
    const QTemporaryDir root;
    Storage storage{root.filePath("data/app")};
};

} // namespace

class StorageTest : public QObject {
    Q_OBJECT

private slots:
    void tellsAnEmptyFileFromAMissingOne()
    {
        auto [root, storage] = Fixture();
        QVERIFY(!storage.exists(FILE_NAME) && !storage.read(FILE_NAME));

        // The length is given because the text contains a zero byte, at which it would otherwise
        // end. The line end must come back unchanged as well.
        const QByteArray bytes("a\0\r\n\xff", 5);
        QVERIFY(storage.write(FILE_NAME, bytes));
        QCOMPARE(storage.read(FILE_NAME), bytes);
        QVERIFY(storage.write(FILE_NAME, {}));
        QCOMPARE(storage.read(FILE_NAME), QByteArray());
        // A directory can't be read as a file and gives no value, unlike the empty file above.
        QVERIFY(!storage.read("assets"));

        // Removing a file that is already gone counts as success.
        QVERIFY(storage.remove(FILE_NAME) && storage.remove(FILE_NAME));
        QVERIFY(!storage.exists(FILE_NAME));
    }

    void isForItsOwnerAloneWhateverTheUmask()
    {
        // With a umask of 0 the system withholds no permissions, so the modes below are due to the
        // storage alone. The umask holds for the whole process and must be restored.
        const auto restoreUmask = qScopeGuard([before = umask(0)] { umask(before); });
        auto [root, storage] = Fixture();
        const QString file = root.filePath("data/app/assets/inbox.xml");

        QVERIFY(storage.write(FILE_NAME, "new"));
        QCOMPARE(modeOf(root.filePath("data/app")), "700");
        QCOMPARE(modeOf(root.filePath("data/app/assets")), "700");
        QCOMPARE(modeOf(file), "600");

        // Replacing a file must not carry over the wider permissions of the old one.
        chmod(QFile::encodeName(file), 0644);
        QVERIFY(storage.write(FILE_NAME, "replaced"));
        QCOMPARE(modeOf(file), "600");
    }

    void refusesPathsThatLeaveTheDirectory()
    {
        auto [root, storage] = Fixture();
        // Its directory is the parent of the other storage's, so "other" lies just outside and
        // would show any escape.
        Storage outer(root.filePath("data"));
        QVERIFY(outer.write("other", "kept") && storage.write(FILE_NAME, "x"));

        for (const QString& path :
             {root.filePath("data/other"), {"../other"}, {"assets/../../other"}, {".."}, {}}) {
            expectWarning();
            QVERIFY(!storage.write(path, "changed"));
            QVERIFY(!storage.exists(path) && !storage.read(path));
            QVERIFY(!storage.remove(path) && !storage.moveAside(path));
        }
        QCOMPARE(outer.read("other"), "kept");
    }

    void movesEachDamagedFileToANameOfItsOwn()
    {
        auto [root, storage] = Fixture();
        for (const char* content : {"first", "second"})
            QVERIFY(storage.write(FILE_NAME, content) && storage.moveAside(FILE_NAME));

        // The file has already been moved, so there is nothing left to move aside.
        QVERIFY(!storage.moveAside(FILE_NAME));
        QCOMPARE(storage.read("assets/inbox.xml.damaged"), "first");
        QCOMPARE(storage.read("assets/inbox.xml.damaged2"), "second");
    }

    void aFailedWriteIsReportedAndLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<int>("size");
        // 101 bytes fit into a write buffer and pass the limit only when flushed. A million bytes
        // don't, so the write call itself fails.
        QTest::newRow("fails when flushed") << ROOM + 1;
        QTest::newRow("fails when written") << 1'000'000;
    }

    void aFailedWriteIsReportedAndLeavesTheOldFileWhole()
    {
        QFETCH(int, size);
        Fixture fixture;
        QVERIFY(fixture.storage.write(FILE_NAME, "old"));

        expectWarning();
        // The lambda ends the limit before the checks, so that it can't affect anything but this
        // write.
        const bool isWritten = [&] {
            const auto limit = limitFileSize(SIG_IGN);
            return fixture.storage.write(FILE_NAME, QByteArray(size, 'x'));
        }();
        QVERIFY(!isWritten);
        QCOMPARE(fixture.storage.read(FILE_NAME), "old");
        QCOMPARE(fixture.assets(), {"inbox.xml"});
    }

    void aWriterThatIsKilledLeavesTheOldFileWhole()
    {
        Fixture fixture;
        QVERIFY(fixture.storage.write(FILE_NAME, "old"));

        const pid_t writer = fork();
        if (writer == 0) {
            // SIGKILL can't be caught, so the writer gets no chance to clean up once it passes the
            // limit.
            const auto limit = limitFileSize([](int) { raise(SIGKILL); });
            // Leaves without running destructors, which would delete the temporary directory that
            // the parent still uses. If the write returns at all, the child exits normally and the
            // check for the signal fails.
            _exit(fixture.storage.write(FILE_NAME, QByteArray(1'000'000, 'x')));
        }
        int status = 0;
        QCOMPARE(waitpid(writer, &status, 0), writer);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        QCOMPARE(fixture.storage.read(FILE_NAME), "old");
        // Whatever the killed writer left behind must not block the next write.
        QVERIFY(fixture.storage.write(FILE_NAME, "new"));
        QCOMPARE(fixture.storage.read(FILE_NAME), "new");
    }
};

OSTREL_TEST(StorageTest)
#include "StorageTest.moc"

/*
 * Runs LaunchOptions::parse on real settings files in a temporary directory and checks the options
 * it returns or the error it throws. Home points the XDG variables at that directory and writes
 * the user's settings.ini, so it must exist before parse is called and live until the checks are
 * done. The failure cases share one table, in which a row varies either the command line or the
 * settings, and each error must give advice without quoting the key.
 */
#include "app/base/utils/LaunchOptions.h"

#include "platform/device/Storage.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QTemporaryDir>

using app::LaunchOptions;

namespace {

// Names no environment, and prod is then the active one. It ends inside [prod], which the rows
// that append to it rely on. The key's text is the word that no error may contain.
const QByteArray USABLE = "[prod]\nhost=benefits.example.com:443\nsharedKey=secret\n";

/// The user's configuration and data directories, for as long as it lives.
struct Home {
    // The variables belong to the whole process, so two Homes must not live at once.
    explicit Home(const QByteArray& settings)
    {
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
        QVERIFY(files.write("config/ostrel-velder/settings.ini", settings));
    }

    // Unsets the variables, whatever they held before, so that later tests do not look in a
    // directory that is gone.
    ~Home()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    // Must stay above files, which is built from its path. The directory is deleted with the Home.
    const QTemporaryDir root;
    platform::Storage files{root.path()};
};

// Puts the program's name first, as on a real command line, so that the first option is not taken
// for it.
LaunchOptions parse(const QStringList& options = {})
{
    return LaunchOptions::parse(QStringList{"ostrel-velder"} + options);
}

} // namespace

class LaunchOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsToTheUsersDirectoriesAndTheDesignSize()
    {
        const Home home(USABLE);
        const LaunchOptions options = parse();
        QCOMPARE(options.settings.text("prod/sharedKey"), "secret");
        QCOMPARE(options.storageDirectory, home.root.filePath("data/ostrel-velder"));
        QCOMPARE(options.windowSize, QSize(600, 960));
    }

    void takesTheOptionsAndNeedsOnlyTheActiveEnvironment()
    {
        Home home(USABLE);
        // Has no [prod] section at all: only the section that env names has to be complete. The
        // brackets keep the colons of the IPv6 address apart from the one before the port.
        QVERIFY(home.files.write("dev.ini", "[app]\nenv=dev\n[dev]\nhost=[::1]:8443\nsharedKey=k"));

        const LaunchOptions options = parse({"--settings", home.root.filePath("dev.ini"),
                                             "--storage", "elsewhere", "--size=1280x800"});
        QCOMPARE(options.settings.text("dev/sharedKey"), "k");
        QCOMPARE(options.storageDirectory, "elsewhere");
        QCOMPARE(options.windowSize, QSize(1280, 800));
    }

    void saysWhatToFixAndQuotesNoKey_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("advice");
        // The text serves as the row's name and is later split at spaces, so an option's value
        // cannot contain one here.
        const auto option = [](const char* options, const QString& advice) {
            QTest::newRow(options) << QString(options) << USABLE << advice;
        };
        // The change is appended to USABLE. Without a section line it falls under [prod], where
        // the later value of a repeated name counts: "host=" thus replaces the usable host with an
        // empty one.
        const auto setting = [](const char* name, const char* change, const QString& advice) {
            QTest::newRow(name) << QString() << USABLE + change << advice;
        };

        option("--settings /no/such.ini", "/no/such.ini cannot be read");
        option("--settings /", "cannot be read");
        option("--settings", "Missing value after '--settings'");
        option("--storage /dev/null", "Name a directory with --storage");
        option("--storage=", "Name a directory with --storage");
        option("--size 600", "as in 600x960");
        option("--size 0x960", "as in 600x960");
        // The height is beyond the range of an int, and must be refused like any other malformed
        // size.
        option("--size 600x99999999999", "as in 600x960");
        option("--colour", "Unknown option 'colour'");
        option("settings.ini", "Unexpected argument 'settings.ini'");

        setting("no host", "host=", "set host under [prod]");
        setting("address as host", "host=https://example.com", "set host under [prod]");
        // The word in the port's place is the one the test forbids, so an error that quoted the
        // host setting would fail too.
        setting("bad port", "host=example.com:secret", "set host under [prod]");
        setting("no key", "sharedKey=", "set sharedKey under [prod]");
        // Switches to dev while the host and the key stand under [prod], which must not fill in
        // for the missing section.
        setting("other environment's host", "[app]\nenv=dev", "set host under [dev]");
        setting("unknown environment", "[app]\nenv=test", "set env under [app] to prod or dev");
    }

    void saysWhatToFixAndQuotesNoKey()
    {
        QFETCH(QString, options);
        QFETCH(QByteArray, settings);
        QFETCH(QString, advice);
        const Home home(settings);

        const QString error =
            support::errorOf([&] { parse(options.split(' ', Qt::SkipEmptyParts)); });
        QVERIFY2(error.contains(advice) && !error.contains("secret"), qPrintable(error));
    }
};

OSTREL_TEST(LaunchOptionsTest)
#include "LaunchOptionsTest.moc"

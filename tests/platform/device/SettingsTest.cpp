/*
 * Checks how settings are read from an INI file: values, fallbacks, flags and the error for a
 * malformed line. Each test passes its text through load, which writes it to a temporary file
 * first.
 */
#include "platform/device/Settings.h"

#include "platform/device/Storage.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

#include <QTemporaryDir>

using namespace platform;
using support::errorOf;

namespace {

// The directory is deleted on return, so the settings must not need the file afterwards.
Settings load(const QByteArray& text)
{
    const QTemporaryDir directory;
    std::ignore = Storage(directory.path()).write("settings.ini", text);
    return Settings::load(directory.filePath("settings.ini"));
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void takesValuesAsTheyStand()
    {
        // The byte order mark, the mixed line ends and the spaces around names and values must
        // vanish, while semicolons, quotes, backslashes and a hash within a value stay.
        const Settings settings = load("\uFEFF[prod]\r\n"
                                       "  sharedKey = a;b,c\\d=\"é\"#  \r\n"
                                       "; host=commented\n"
                                       "# host=commented\n\n"
                                       "[ dev ]\nhost=first\nhost=last\nsharedKey=");
        QCOMPARE(settings.text("prod/sharedKey"), "a;b,c\\d=\"é\"#");
        // Both host lines of this section are comments, so the fallback applies. Below, the last
        // of two equal keys wins, and an empty value counts as not set.
        QCOMPARE(settings.text("prod/host", "fallback"), "fallback");
        QCOMPARE(settings.text("dev/host"), "last");
        QCOMPARE(settings.text("dev/sharedKey", "fallback"), "fallback");
    }

    void readsFlags()
    {
        const Settings settings = load("[f]\na=true\nb=False\nc=0\nd=off\ne=");
        QVERIFY(settings.flag("f/a", false));
        // The fallback is true, so a false result can only come from the text.
        for (const char* key : {"f/b", "f/c", "f/d"})
            QVERIFY(!settings.flag(key, true));
        QVERIFY(settings.flag("f/e", true) && !settings.flag("f/e", false));
    }

    void namesABadLineWithoutQuotingIt()
    {
        // Blank lines count, which makes the malformed line the third. The message must not repeat
        // its content, since it could hold a key.
        const QString error = errorOf([] { load("[prod]\n\nsharedKey secret\n"); });
        QVERIFY2(error.startsWith("Line 3 ") && !error.contains("secret"), qPrintable(error));
    }
};

OSTREL_TEST(SettingsTest)
#include "SettingsTest.moc"

/*
 * Turns the command line into the checked settings, the storage directory and the window size.
 * Problems are thrown as an Error, and the first one found ends the parsing. The command line
 * itself is judged first, then the window size, the settings file and the storage directory, so a
 * request for help is answered before any file is read.
 */
#include "app/base/utils/LaunchOptions.h"

#include "app/base/utils/AppSettings.h"
#include "platform/core/Error.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

using platform::Error;

namespace app {

namespace {

QString ownFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/ostrel-velder";
}

QSize sizeFrom(const QString& text)
{
    // The first digit is not 0 and two or three more follow, which gives the range of 100 to 9999.
    // The anchors refuse extra text: "600x960" gives 600 and 960, but "099x960" and "600x960px"
    // don't match.
    static const QRegularExpression form(R"(\A([1-9]\d{2,3})x([1-9]\d{2,3})\z)");
    const auto match = form.match(text);
    if (!match.hasMatch()) {
        throw Error("The option --size must be a width and a height of 100 to 9999 pixels, as in "
                    "600x960.");
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QString checkedDirectory(const QString& path)
{
    const QFileInfo info(path);
    // A path where nothing exists yet is accepted, and it is not created here. An existing file is
    // refused.
    if (path.isEmpty() || (info.exists() && !info.isDir())) {
        throw Error(QString("The app's data cannot be kept in \"%1\". Name a directory with "
                            "--storage.")
                        .arg(path));
    }
    return path;
}

bool isHost(const QString& text)
{
    const QUrl url("https://" + text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && !text.contains(QRegularExpression("[/?#@]"));
}

/// The sentences quote no value: a key may have been pasted into the wrong line.
platform::Settings checkedSettings(const QString& file)
{
    const auto settings = platform::Settings::load(file);
    const auto require = [&](bool holds, const QString& section, const char* name,
                             const char* value) {
        if (!holds) {
            throw Error(QString("In the settings file %1, set %2 under [%3] to %4.")
                            .arg(file, name, section, value));
        }
    };

    // Built from the file just loaded, not taken from AppSettings::current().
    const AppSettings typed(settings);
    // Must come first: AppSettings treats any other env as prod, and the next two checks use env
    // as the name of the section in their messages.
    require(typed.isDev() || typed.env == AppSettings::ENV_PROD, "app", "env", "prod or dev");
    require(isHost(typed.host), typed.env, "host",
            "the web services' host, as in benefits.example.com or benefits.example.com:443");
    require(!typed.sharedKey.isEmpty(), typed.env, "sharedKey",
            "the key that the web services share with the app");
    return settings;
}

} // namespace

// The first argument must be the program's name, because the parser skips it.
LaunchOptions LaunchOptions::parse(const QStringList& arguments)
{
    const QCommandLineOption settings("settings", "The settings file.", "FILE",
                                      ownFolder(QStandardPaths::GenericConfigLocation)
                                          + "/settings.ini");
    const QCommandLineOption storage("storage", "Where the registration and the inbox are kept.",
                                     "DIR", ownFolder(QStandardPaths::GenericDataLocation));
    const QCommandLineOption size("size", "The window's size, as in 600x960.", "WIDTHxHEIGHT");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Benefits and messages for the employees of Ostrel.");
    parser.addOptions({settings, storage, size, help});

    const QString advice = " --help lists the options.";
    // parse() reports an unknown option by returning false, where process() would end the program
    // itself. In exchange, help has to be handled by hand below.
    if (!parser.parse(arguments))
        throw Error(parser.errorText() + advice);
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        throw Error(QString("Unexpected argument '%1'.").arg(rest.first()) + advice);
    // showHelp() ends the program, so nothing after it runs and help works even with a broken
    // settings file.
    if (parser.isSet(help))
        parser.showHelp();

    const QSize windowSize = parser.isSet(size) ? sizeFrom(parser.value(size)) : DESIGN_SIZE;
    // The braces fix the order from left to right: the settings are checked before the directory.
    return {checkedSettings(parser.value(settings)), checkedDirectory(parser.value(storage)),
            windowSize};
}

} // namespace app

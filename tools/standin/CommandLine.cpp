#include "tools/standin/CommandLine.h"

#include "tools/standin/SecurityKey.h"
#include "tools/standin/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextStream>

#include <stdexcept>

namespace tools {

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int SEND_LIMIT_MS = 10'000;

void printEmployees(const QList<Employee>& employees, QTextStream& out)
{
    const QString row = "  %1  %2  %3  %4  %5\n";
    out << "Register as one of these employees:\n\n"
        << row.arg("3-4 ID ", "Month", "Year", "ZIP code", "Benefits");
    for (const Employee& employee : employees) {
        // The negative widths pad on the right to the width of the headings: "37203" gets three
        // spaces to fill the eight of "ZIP code".
        out << row.arg(employee.id)
                   .arg(employee.monthOfBirth, -5)
                   .arg(employee.yearOfBirth)
                   .arg(employee.zipCode, -8)
                   .arg(employee.description);
    }
}

/// `invocation` is how the user reaches this program and its state directory.
int serve(const QString& directory, const QString& invocation)
{
    QDir().mkpath(directory);
    QLockFile lock(directory + "/lock");
    // A server runs for long, so its lock must not count as stale by age, as it would after the
    // default 30 seconds.
    lock.setStaleLockTime(0);
    if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
        throw std::runtime_error("Another stand-in is running on " + directory.toStdString()
                                 + ". End it first.");
    }

    StandIn standIn(directory);
    standIn.start();
    // Has to follow start(), because the settings contain the port.
    standIn.writeSettings(directory + "/settings.ini");

    QTextStream out(stdout);
    out << "The stand-in is listening on " << standIn.settings().value("prod/host") << ". ";
    printEmployees(standIn.employees(), out);
    out << "\nThen send a message from another terminal, in this directory:\n\n  " << invocation
        << R"( send "Hello" "This message was pushed to you.")"
        << "\n\n"
        << Qt::flush;
    return QCoreApplication::exec();
}

int send(const QString& directory, const QString& title, const QString& content,
         const QString& employeeId)
{
    const State state = State::load(directory);
    // The fields are signed in the order in which StandIn::replyToOutbox() checks them. An empty
    // employee ID addresses every registered device.
    const QJsonObject message{
        {"Title", title},
        {"Content", content},
        {"EmployeeID", employeeId},
        {"SecurityKey", securityKey(state.sharedKey, {title, content, employeeId})}};

    QNetworkRequest request(QString("https://127.0.0.1:%1").arg(state.port)
                            + StandIn::pathOf(StandIn::Service::Outbox));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setCaCertificates({Identity::loadOrCreate(directory).certificate});
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Ends a transfer that stalls for 10 seconds. The reply then emits finished() too, so the loop
    // below cannot wait forever.
    request.setTransferTimeout(SEND_LIMIT_MS);

    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(request, QJsonDocument(message).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    if (reply->error() != QNetworkReply::NoError) {
        throw std::runtime_error("The stand-in did not take the message ("
                                 + reply->errorString().toStdString() + "). Is it running?");
    }
    const auto answer = QJsonDocument::fromJson(reply->readAll());
    if (answer["StatusCode"] != "Success")
        throw std::runtime_error(answer["StatusMessage"].toString().toStdString());
    QTextStream(stdout) << "Sent.\n";
    return EXIT_SUCCESS;
}

} // namespace

int runCommandLine(const QStringList& arguments)
{
    // With the program in /x/build/bin, the default is /x/run/standin.
    const QCommandLineOption state(
        "state", "Where the certificate, the key, the messages and settings.ini are kept.", "DIR",
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../run/standin"));
    const QCommandLineOption to("to", "Send to this employee's devices only.", "ID");

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the firm's servers on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({state, to});
    parser.addPositionalArgument("serve", "Serve until ended.", "serve |");
    parser.addPositionalArgument("send", "Have the running stand-in push a message.",
                                 "send TITLE TEXT");
    // Ends the program itself on --help or an unknown option.
    parser.process(arguments);

    const QStringList words = parser.positionalArguments();
    try {
        if (words == QStringList{"serve"}) {
            // Repeated in the printed send command, so that it reaches the same state directory.
            const QString option = parser.isSet(state) ? " --state " + parser.value(state) : "";
            return serve(parser.value(state), arguments.first() + option);
        }
        // The title and the text must each be one argument; unquoted words make the count differ
        // from 3 and lead to the help text.
        if (words.size() == 3 && words[0] == "send")
            return send(parser.value(state), words[1], words[2], parser.value(to));
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
        return EXIT_FAILURE;
    }
    QTextStream(stderr) << parser.helpText();
    return EXIT_USAGE;
}

} // namespace tools

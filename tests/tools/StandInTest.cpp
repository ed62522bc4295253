#include "platform/net/HttpClient.h"
#include "tests/support/RunningStandIn.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"
#include "tools/standin/SecurityKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace platform;
using namespace support;
using namespace tools;
using Service = StandIn::Service;

namespace {

// Lies before the sample messages, so a fetch from here returns them too.
constexpr auto LONG_AGO = "2012-07-25 11:23:48.007";

/// Talks to whichever stand-in the runtime's settings name.
QJsonObject post(Service service, QJsonObject body, const QString& signedText)
{
    const Settings& settings = runtime().settings();
    body["SecurityKey"] = securityKey(settings.text("prod/sharedKey"), {signedText});

    // Tells a reply from none: a body that is no JSON object still ends the wait, with an empty
    // object.
    std::optional<QJsonObject> reply;
    // An owner that dies with this function, as the handler writes to a local variable of it.
    QObject owner;
    runtime().http().send(
        {.method = "POST",
         .url = "https://" + settings.text("prod/host") + StandIn::pathOf(service),
         .contentType = "application/json",
         .body = QJsonDocument(body).toJson()},
        &owner,
        [&](const HttpResponse& response) {
            reply = QJsonDocument::fromJson(response.body).object();
        },
        [](const HttpFault& fault) { qWarning() << fault.detail; });
    // A fault leaves the reply unset, so the wait runs to its time limit and the caller gets an
    // empty object. The fault's warning fails the test by itself, since TestDevices lets no
    // unannounced warning pass.
    return QTest::qWaitFor([&] { return reply.has_value(); }) ? *reply : QJsonObject();
}

QJsonObject registerExecutive(const QString& zipCode = "95116", const QString& tampering = {})
{
    // The signed text joins the values in the order of the fields, without separators: token,
    // RDS7305, 11, 1968, the zip code, Linux. A change to a field has to be made in both places.
    return post(Service::Registration,
                {{"RegistrationID", "token"},
                 {"EmployeeID", "RDS7305"},
                 {"MonthOfBirth", 11},
                 {"YearOfBirth", 1968},
                 {"ZipCode", zipCode},
                 {"Platform", "Linux"}},
                "tokenRDS7305111968" + zipCode + "Linux" + tampering);
}

QJsonArray fetch(const QString& since, const QString& tampering = {})
{
    // A reply without Messages gives an empty array, which differs from the single ERROR entry of
    // a refusal.
    return post(Service::Notification, {{"RegistrationId", "token"}, {"LastMessageTime", since}},
                "token" + since + tampering)["Messages"]
        .toArray();
}

QStringList column(const QJsonArray& entries, const QString& member)
{
    QStringList values;
    for (const QJsonValue entry : entries)
        values.append(entry[member].toString());
    return values;
}

} // namespace

class StandInTest : public QObject {
    Q_OBJECT

private slots:
    // Both parts are signed as one joined text, and the key is written in upper-case hexadecimal
    // digits.
    void signsAsOpensslDoes()
    {
        // printf 'abc2012-07-25 11:23:48.007' | openssl dgst -sha256 -hmac secret
        QCOMPARE(securityKey("secret", {"abc", LONG_AGO}),
                 "A04E86214EE8D4F7542AA77372DD847C6BB7F6A2D6B483BA35A6772E608774D5");
    }

    void registersOnlyAKnownEmployeeWithTheRightKey()
    {
        RunningStandIn standIn;
        const TestDevices devices(Settings(standIn.settings()), TestDevices::Reach::Loopback);

        // The first request has a matching key but a zip code other than 95116, the second has the
        // right data but a wrong key, so each refusal has one cause.
        QCOMPARE(registerExecutive("95117")["StatusCode"], "Failure");
        QCOMPARE(registerExecutive("95116", "x")["StatusCode"], "Failure");
        // Neither attempt may have registered the token, so even a correctly signed fetch is
        // refused.
        QCOMPARE(column(fetch(LONG_AGO), "title"), {"ERROR"});

        const QJsonObject benefits{{"Market", "3"},
                                   {"RetirementOption", "4"},
                                   {"RestorationCode", 1},
                                   {"ExecSERPCode", 1},
                                   {"MedicalPlanCode", "262"}};
        // Compares JSON types as well as values: two of the codes are numbers, the rest are
        // strings.
        QCOMPARE(registerExecutive(),
                 QJsonObject({{"StatusCode", "Success"}, {"UserBenefits", benefits}}));
        QCOMPARE(fetch(LONG_AGO).size(), 3);
        QCOMPARE(column(fetch(LONG_AGO, "x"), "title"), {"ERROR"});
    }

    void givesOnlyNewerMessagesAlsoWhileItsClockStandsStill()
    {
        RunningStandIn standIn;
        const TestDevices devices(Settings(standIn.settings()), TestDevices::Reach::Loopback);
        standIn.setClock([] { return QDateTime({2024, 3, 10}, {2, 30}, Qt::UTC); });
        standIn.registerDevice("token", SampleEmployees::BOSTON);

        const QJsonArray samples = fetch("2024-03-10 02:29:00.000");
        QCOMPARE(samples.size(), 3);
        // The result counts the devices addressed. Only an employee of BOSTON is registered, so a
        // message for NASHVILLE counts 0.
        QCOMPARE(standIn.addMessage("First", "Text"), 1);
        QCOMPARE(standIn.addMessage("For another", "Text", SampleEmployees::NASHVILLE), 0);
        QCOMPARE(standIn.sendMessage("Second", "Text", SampleEmployees::BOSTON), 1);

        // Continues from the date of the last message received, which must bring neither that
        // message again nor the one for another employee.
        QCOMPARE(column(fetch(column(samples, "date").last()), "title"),
                 QStringList({"First", "Second"}));
        // The clock has stood at 02:30 all along, yet First is left out and Second is given. So
        // Second must bear a later time than the clock shows, or a client that had seen First
        // could miss it.
        QCOMPARE(column(fetch("2024-03-10 02:30:00.000"), "title"), {"Second"});
    }

    void keepsItsStateBetweenRunsAndLeavesATakenPort()
    {
        RunningStandIn first;
        TestDevices devices(Settings(first.settings()), TestDevices::Reach::Loopback);
        first.registerDevice("token", SampleEmployees::BOSTON);
        first.addMessage("Kept", "Text");
        const QJsonArray messages = fetch(LONG_AGO);
        first.stop();

        StandIn second(first.stateDirectory());
        second.start();
        // The settings are the same after the first has stopped, so the devices reach the second
        // without a restart.
        QCOMPARE(second.settings(), first.settings());
        QCOMPARE(fetch(LONG_AGO), messages);

        // The second still runs on the port in the stored state, so the third has to take another,
        // which the devices learn from the settings file.
        StandIn third(first.stateDirectory());
        third.start();
        third.writeSettings(devices.directory.filePath("settings.ini"));
        devices.restart(Settings::load(devices.directory.filePath("settings.ini")));
        QCOMPARE(fetch(LONG_AGO), messages);
        QCOMPARE(third.requests(Service::Notification).size(), 1);
    }

    void sendsAMessageWithOneCommand()
    {
        RunningStandIn standIn;
        const TestDevices devices(Settings(standIn.settings()), TestDevices::Reach::Loopback);
        const auto send = [&] {
            QProcess command;
            command.start(QCoreApplication::applicationDirPath() + "/ostrel-standin",
                          {"--state", standIn.stateDirectory(), "send", "Hello", "<b>Text</b>"});
            const auto hasEnded = [&] { return command.state() == QProcess::NotRunning; };
            return QTest::qWaitFor(hasEnded, 30'000) ? command.exitCode() : -1;
        };

        QCOMPARE(send(), EXIT_FAILURE);
        standIn.registerDevice("token", SampleEmployees::NASHVILLE);
        QCOMPARE(send(), EXIT_SUCCESS);
        QCOMPARE(column(fetch(LONG_AGO), "content").last(), "<b>Text</b>");
        standIn.stop();
        QCOMPARE(send(), EXIT_FAILURE);
    }
};

// The moc output has to be included below, as the Q_OBJECT class is defined in a source file and
// not in a header.
OSTREL_TEST(StandInTest)
#include "StandInTest.moc"

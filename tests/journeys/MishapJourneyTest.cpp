#include "app/model/MessageProxy.h"
#include "app/model/RegistrationProxy.h"
#include "platform/net/NetworkHttpClient.h"
#include "tests/app/model/ModelFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/TestRegistry.h"

#include <QDir>

using namespace std::chrono_literals;
using support::Journey;
using support::ModelFixture;
using tools::Exchange;
using tools::HttpServer;
using tools::SampleEmployees;

namespace {

constexpr auto PUSH_FILE = "push/registration.json";
constexpr auto NEWS = "Parking";
constexpr auto FLU_SHOTS = "Flu shots at your facility";
constexpr auto REGISTERED = "You have successfully registered this device.";
constexpr auto WHOLE_REPLY =
    R"({"StatusCode": "Success", "Messages": [{"id": "x", "title": "X"}]})";

// Serves both as the list of files to make unwritable and as the source of rows for the damage
// test, so a path added here brings four more rows there.
QStringList storedFiles()
{
    return QStringList(ModelFixture::FILES.begin(), ModelFixture::FILES.end()) << PUSH_FILE;
}

// Needs the form on the screen. It does not submit, so that a caller can first note what the form
// looks like or break something.
void fillInTheForm(Journey& journey)
{
    const tools::Employee& employee = journey.standIn.employee(SampleEmployees::NASHVILLE);
    // Only the first pair names its type; the braces after it take theirs from it.
    for (const auto& [field, text] : {std::pair{"3-4 ID", employee.id},
                                      {"Month", QString::number(employee.monthOfBirth)},
                                      {"Year", QString::number(employee.yearOfBirth)},
                                      {"ZIP code", employee.zipCode}}) {
        journey.tap(field);
        journey.type(text);
    }
}

/// Leaves a message that is an hour old at the next start.
void leaveNews(Journey& journey)
{
    // The app is closed first, so that the message is left for its next start to find. The clock
    // moves after the message is added, which is what makes the message an hour old.
    journey.quit();
    journey.standIn.addMessage(NEWS, "The north lot is closed.");
    journey.devices.clock->setNow(journey.devices.clock->now().addSecs(3600));
}

/// Answers in the place of the firm's web services, badly.
class BadServer {
public:
    // Hangs has no branch in the handler: the request is taken and nothing is answered.
    // WrongCertificate has none either, as it works through the identity given to the server.
    enum Fault { Hangs, HangsHalfway, CutsShort, HangsUp, WrongCertificate };

    BadServer(Journey& journey, Fault fault)
        : m_journey(journey)
        , m_fault(fault)
        , m_server(tools::Identity::loadOrCreate(
              fault == WrongCertificate ? m_elsewhere.path() : journey.standIn.stateDirectory()))
    {
        // The fault is captured by value, so the handler does not depend on this object's members.
        m_server.setHandler([fault](Exchange& exchange) {
            if (fault == HangsHalfway) {
                exchange.beginReply(200);
                // Ten characters short, the reply breaks off after "titl, in the middle of a key.
                // The exchange is then left open, unlike with CutsShort.
                exchange.write(QByteArray(WHOLE_REPLY).chopped(10));
            } else if (fault == CutsShort) {
                exchange.respondCutShort(200, WHOLE_REPLY);
            } else if (fault == HangsUp) {
                exchange.abort();
            }
        });
        // A failed check leaves the constructor here, so the settings point to this server only
        // once it has started.
        QVERIFY(m_server.start());
        journey.settings.set("prod/host", m_server.host());
    }

    /// Lets as much time pass as the app needs to give up.
    void awaitWarning()
    {
        // The condition has a side effect: whenever it is evaluated while a hanging server has a
        // request, it moves the test clock on by the client's whole silence limit. Before the
        // first request the clock stays put, since time passing then would not count as silence.
        // The other faults need no help from the clock.
        m_journey.waitUntil([this] {
            if ((m_fault == Hangs || m_fault == HangsHalfway) && hasHeardAnything())
                m_journey.devices.clock->advance(platform::NetworkHttpClient::SILENCE_LIMIT);
            return m_journey.sees("Ok");
        });
        m_journey.settle();
    }

    // Requests are not cleared between calls, so this stays true once a first request has come. On
    // a second awaitWarning the clock therefore moves from the first check on.
    bool hasHeardAnything() const { return !m_server.requests().isEmpty(); }

private:
    Journey& m_journey;
    const Fault m_fault;
    // Must stay declared before m_server. Members are built in this order, and the server's
    // identity may be created in this directory.
    const QTemporaryDir m_elsewhere;
    HttpServer m_server;
};

void addBadServerRows()
{
    QTest::addColumn<BadServer::Fault>("fault");
    QTest::newRow("hangs") << BadServer::Hangs;
    QTest::newRow("hangs halfway") << BadServer::HangsHalfway;
    QTest::newRow("cuts its reply short") << BadServer::CutsShort;
    QTest::newRow("hangs up") << BadServer::HangsUp;
    QTest::newRow("shows a wrong certificate") << BadServer::WrongCertificate;
}

// Emptied and Halved shorten the file, Noise overwrites it at its old length, and Folder puts a
// directory in its place.
enum class Damage { Emptied, Halved, Noise, Folder };

/// Gives what the file holds afterwards.
QByteArray spoil(platform::Storage& storage, const QString& path, Damage damage)
{
    QByteArray content = storage.read(path).value();
    // The bytes run 151, 46 (302 - 256), 197 (453 - 512 + 256) and so on, the same in every run,
    // so a failure can be repeated.
    if (damage == Damage::Noise)
        std::ranges::generate(content, [byte = 0]() mutable { return char(byte += 151); });
    else
        content.truncate(damage == Damage::Halved ? content.size() / 2 : 0);

    // A folder can only be made once the file of that name is gone. The content was cut to nothing
    // above for Folder as well, so the caller gets an empty array for it.
    const bool isDone = damage == Damage::Folder
        ? storage.remove(path) && QDir(storage.directory()).mkdir(path)
        : storage.write(path, content);
    // QVERIFY returns without a value, which this function cannot do, hence the lambda. A failure
    // marks the test as failed, but spoil still runs to its end.
    [&] { QVERIFY(isDone); }();
    return content;
}

} // namespace

/// What goes wrong around the app: its disk, its files and its servers.
class MishapJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void registrationOutlastsABadServer_data() { addBadServerRows(); }
    void registrationOutlastsABadServer()
    {
        // Submits twice to the bad server, to show that the first failure leaves the form usable,
        // and then once to the good one.
        QFETCH(BadServer::Fault, fault);
        Journey journey;
        BadServer server(journey, fault);
        journey.restart();
        fillInTheForm(journey);
        const QStringList form = journey.names();

        journey.tap("Submit");
        server.awaitWarning();
        journey.seeText("We could not register this device just now.");
        // With a wrong certificate the connection must end before any request is sent, so the
        // server hears nothing. In every other row it must have heard something, or the warning
        // would prove little.
        QCOMPARE(server.hasHeardAnything(), fault != BadServer::WrongCertificate);
        journey.tap("Ok");
        QCOMPARE(journey.names(), form);
        QVERIFY(journey.facade().proxy<app::RegistrationProxy>().isFirstRun());

        journey.tap("Submit");
        server.awaitWarning();
        journey.tap("Ok");
        QCOMPARE(journey.names(), form);

        journey.restart(journey.standIn.settings());
        fillInTheForm(journey);
        journey.tap("Submit");
        journey.see(REGISTERED);
    }

    void theInboxOutlastsABadServer_data() { addBadServerRows(); }
    void theInboxOutlastsABadServer()
    {
        // The app is already closed by leaveNews when the bad server is set up, so its very first
        // fetch meets the fault. The old inbox must then show unchanged, without the news.
        QFETCH(BadServer::Fault, fault);
        Journey journey(SampleEmployees::NASHVILLE);
        const QStringList inbox = journey.names();
        leaveNews(journey);

        BadServer server(journey, fault);
        journey.launch();
        server.awaitWarning();
        journey.seeText(fault == BadServer::WrongCertificate
                            ? "Failed to retrieve latest messages."
                            : "We could not check for new messages just now.");
        QCOMPARE(server.hasHeardAnything(), fault != BadServer::WrongCertificate);
        journey.tap("Ok");
        QCOMPARE(journey.names(), inbox);

        journey.restart(journey.standIn.settings());
        QCOMPARE(journey.names().count(NEWS), 1);
        QCOMPARE(journey.badge(), 5);
    }

    void registrationSaysThatTheDiskIsFull()
    {
        Journey journey;
        journey.devices.storage->unwritable = storedFiles();
        fillInTheForm(journey);
        journey.tap("Submit");
        journey.seeText("The device's storage cannot be written.");
        journey.tap("Ok");

        // The form has kept its entries through the warning, so a second tap on Submit is enough.
        journey.devices.storage->unwritable.clear();
        journey.tap("Submit");
        journey.see(REGISTERED);
    }

    void whatCouldNotBeStoredIsFetchedAgain_data()
    {
        QTest::addColumn<QStringList>("unwritable");
        QTest::addColumn<bool>("warns");
        QTest::newRow("read-only") << storedFiles() << true;
        QTest::newRow("room for small files only") << QStringList{ModelFixture::INBOX_FILE} << true;
        // Here the inbox itself can be stored, so no warning is expected.
        QTest::newRow("full after the inbox") << QStringList{ModelFixture::TIME_FILE} << false;
    }

    void whatCouldNotBeStoredIsFetchedAgain()
    {
        QFETCH(QStringList, unwritable);
        QFETCH(bool, warns);
        Journey journey(SampleEmployees::NASHVILLE);
        leaveNews(journey);
        journey.devices.storage->unwritable = unwritable;
        journey.restart();
        if (warns) {
            journey.seeText(app::MessageProxy::SAVE_FAIL_MESSAGE);
            journey.tap("Ok");
        }
        // The message can be read in this run even though the storage has refused a file.
        journey.tap(NEWS);
        journey.see("The north lot is closed.");

        journey.devices.storage->unwritable.clear();
        journey.restart();
        // One and not two: in the last row the inbox was stored but the time file was not, and the
        // repeated fetch must not double the message.
        QCOMPARE(journey.names().count(NEWS), 1);
        QCOMPARE(journey.names().count(FLU_SHOTS), 1);
    }

    void aDamagedFileCostsNoMessage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Damage>("damage");
        for (const QString& path : storedFiles()) {
            for (const auto& [name, damage] : {std::pair{"emptied", Damage::Emptied},
                                               {"halved", Damage::Halved},
                                               {"noise", Damage::Noise},
                                               {"a folder", Damage::Folder}})
                QTest::addRow("%s, %s", qPrintable(path), name) << path << damage;
        }
    }

    void aDamagedFileCostsNoMessage()
    {
        QFETCH(QString, path);
        QFETCH(Damage, damage);
        Journey journey(SampleEmployees::NASHVILLE);
        leaveNews(journey);
        // Done while the app is closed, so that it meets the damage at its next start.
        const QByteArray remains = spoil(*journey.devices.storage, path, damage);
        // The inbox is moved aside. Any other folder stays in the way, which the storage would log.
        if (damage == Damage::Folder && path != ModelFixture::INBOX_FILE)
            journey.devices.storage->unwritable = {path};

        journey.restart();
        // Without a usable registration the app starts with the form again, and messages come only
        // after it is submitted.
        if (path == ModelFixture::REGISTRATION_FILE) {
            fillInTheForm(journey);
            journey.fetchAfter([&] { journey.tap("Submit"); });
            journey.tap("Continue");
        }
        QCOMPARE(journey.names().count(NEWS), 1);
        QCOMPARE(journey.names().count(FLU_SHOTS), 1);
        // For a damaged inbox the badge is not compared. Instead its remains must be kept beside
        // it under ".damaged", but only if there are any: Emptied and Folder leave none, Halved
        // and Noise do.
        if (path != ModelFixture::INBOX_FILE)
            QCOMPARE(journey.badge(), 5);
        else if (!remains.isEmpty())
            QCOMPARE(journey.devices.storage->read(path + ".damaged"), remains);
    }
};

OSTREL_TEST(MishapJourneyTest)
#include "MishapJourneyTest.moc"

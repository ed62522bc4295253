#include "tests/app/model/ModelFixture.h"
#include "tests/support/RunningStandIn.h"
#include "tests/support/TestRegistry.h"

using namespace app;
using namespace support;
using namespace std::chrono_literals;
using tools::SampleEmployees;
using Service = tools::StandIn::Service;

namespace {

/// The model on the real network, with the form filled in for an employee whom the stand-in knows.
struct Scene {
    explicit Scene(const QHash<QString, QString>& changedSettings = {})
        : model(settingsWith(changedSettings), TestDevices::Reach::Loopback)
    {
        // Server and model share one clock, so advancing it in a test moves both and their times
        // cannot drift apart.
        firm.setClock([this] { return model.devices.clock->now().toUTC(); });
        const tools::Employee& employee = firm.employee(SampleEmployees::EXECUTIVE);
        model.form.setEmployeeID(employee.id);
        model.form.setMonthOfBirth(employee.monthOfBirth);
        model.form.setYearOfBirth(employee.yearOfBirth);
        model.form.setZipCode(employee.zipCode);
    }

    platform::Settings settingsWith(const QHash<QString, QString>& changedSettings) const
    {
        QHash<QString, QString> values = firm.settings();
        // Entries with the same key are replaced, so a test can spoil one value, such as
        // "prod/sharedKey", and keep the rest of the server's settings.
        values.insert(changedSettings);
        return platform::Settings(values);
    }

    // Names heard before the call are dropped, so only a later notification counts. After
    // submit(), for example, the SHOW_BUSY_INDICATOR that opened the request is discarded and the
    // wait ends with the one that closes it. Each poll takes the names as well, so a test cannot
    // wait afterwards for one that arrived together with the awaited name. The wait gives up after
    // 20 seconds.
    [[nodiscard]] bool hears(const QString& name)
    {
        model.log().takeNames();
        return QTest::qWaitFor([&] { return model.log().takeNames().contains(name); }, 20'000);
    }

    // Must stay ahead of the model, whose initialiser already reads the server's settings.
    RunningStandIn firm;
    ModelFixture model;
};

QString helpText(const QString& key)
{
    return platform::runtime().resources().getString("HelpContents", key);
}

} // namespace

class ModelOverTlsTest : public QObject {
    Q_OBJECT

private slots:
    void registersFetchesOpensDeletesAndRestarts()
    {
        Scene scene;
        ModelFixture& model = scene.model;
        model.submit();
        QVERIFY(scene.hears(Notifs::GET_NEWMESSAGE_STATUS_CLOSE));
        QCOMPARE(model.warnings(), {});
        QCOMPARE(model.messageIds().size(), 4);
        QVERIFY(model.benefits().isRestorationShown && model.benefits().isSerpShown);

        const QStringList ids = model.messageIds();
        model.act(Notifs::MESSAGEID_CHANGE, ids[1]);
        model.act(Notifs::MESSAGEID_CHANGE, ids[3]);
        // No id is passed: the message opened last, ids[3], is the one that goes. Of four messages
        // two were opened, so ids[0] and ids[2] remain unread and the count is 2.
        model.act(Notifs::DELETE_MESSAGE_FROM_MESSAGE);
        QCOMPARE(model.log().lastBody(Notifs::REFRESH_UNREAD_MESSAGE_COUNT), 2);

        model.devices.clock->advance(1h);
        scene.firm.addMessage("While you were away", "Café <b>hours</b> & more");
        // Nothing is fetched between the restart and the next three checks, so the messages, the
        // read mark and the market must come from the stored files.
        model.restart();
        QCOMPARE(model.messageIds(), ids.first(3));
        QVERIFY(model.inbox().findMessage(ids[1])->isRead());
        QCOMPARE(model.benefits().selectedMarketVO()->label, "California--San Jose");

        model.facade().sendNotification(Notifs::GET_NEW_MESSAGES);
        QVERIFY(scene.hears(Notifs::GET_NEWMESSAGE_STATUS_CLOSE));
        QCOMPARE(model.warnings(), {});
        QCOMPARE(model.messageIds().size(), 4);
        QCOMPARE(model.inbox().getMessages().last()->content(), "Café <b>hours</b> & more");
        // The two messages still unread and the new one make 3.
        QCOMPARE(model.log().lastBody(Notifs::REFRESH_UNREAD_MESSAGE_COUNT), 3);
    }

    void wrongSharedKeyIsRefused()
    {
        Scene scene({{"prod/sharedKey", "not-the-key"}});
        scene.model.submit();
        QVERIFY(scene.hears(Notifs::SHOW_BUSY_INDICATOR));
        QCOMPARE(scene.model.warnings(), {RegistrationProxy::REGISTRATION_FAIL_MESSAGE});
        QVERIFY(scene.model.registration().isFirstRun());
    }

    void untrustedCertificateIsAFaultAndGetsNoData()
    {
        Scene scene({{"tls/extraCaFile", ""}});
        scene.model.submit();
        QVERIFY(scene.hears(Notifs::SHOW_BUSY_INDICATOR));
        QCOMPARE(scene.model.warnings(), {helpText("registrationConnectionIssueContent")});
        QVERIFY(scene.model.registration().isFirstRun());
        // The connection has to fail before the form is sent, so the server must have no
        // registration request on record.
        QVERIFY(scene.firm.requests(Service::Registration).isEmpty());
    }

    void absentServerEndsTheFetchWithAWarning()
    {
        Scene scene;
        scene.firm.stop();
        // Calls the proxy directly, without registering first. The closing notification must come
        // after a failed fetch too, or whoever waits for it would wait forever.
        scene.model.inbox().getNewMessages("tok-1");
        QVERIFY(scene.hears(Notifs::GET_NEWMESSAGE_STATUS_CLOSE));
        QCOMPARE(scene.model.warnings(), {helpText("messageConnectionIssueContent")});
    }
};

OSTREL_TEST(ModelOverTlsTest)
#include "ModelOverTlsTest.moc"

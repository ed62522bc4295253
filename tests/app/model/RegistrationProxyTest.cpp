/*
 * Checks registration from the signed request to the stored record, using the fixture's form and
 * an HTTP device that answers when told to. A test submits the form, gives a reply or a fault, and
 * then reads the notifications, the warnings, the inbox and the registration file. Accepting a
 * registration also starts a message fetch, so a second request is then open. Where a result has
 * to last, the test restarts the model and looks again.
 */
#include "tests/app/model/ModelFixture.h"
#include "tests/support/TestRegistry.h"

#include <QFileInfo>

using namespace app;
using namespace support;

namespace {

constexpr auto SUCCESS = R"({"StatusCode": "Success"})";
// Spelled out here, so that a change to the model's wording fails the test.
constexpr auto NO_MATCH =
    "The information you entered does not match our records. Select Help if the error persists.";

// Leaves the message fetch that follows an accepted registration unanswered. A test that needs it
// finished has to respond once more.
void registerWith(ModelFixture& model, const QByteArray& reply)
{
    model.submit();
    model.devices.http->respond(200, reply);
}

} // namespace

class RegistrationProxyTest : public QObject {
    Q_OBJECT

private slots:
    // The keys are those of `openssl dgst -sha256 -hmac KEY` for
    // "tok-1ÅB12347198037203Linuxtablet".
    void signsTheRequestForItsEnvironment_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("key");
        // The signed text joins token, employee id, month, year, zip code and platform without
        // separators or padding, so month 7 and year 1980 read "71980". The result is expected in
        // upper-case hexadecimal.
        const auto prodKey = "690FDC1393323F20EFC4C0A246020CDBFD8F8BFDBF1FFCA1BDCF9DA73694985B";
        const auto devKey = "8D08CAA5CD259777CEB224ADF7E2E087CAE153ECBBD7671BD72D4E79B327A7DB";
        QTest::newRow("prod") << "prod"
                              << "benefits.example.com" << prodKey;
        QTest::newRow("dev") << "dev"
                             << "dev.example.com:8443" << devKey;
        // Only "dev" selects the development pair; another name falls back to the production host
        // and key.
        QTest::newRow("any other") << "staging"
                                   << "benefits.example.com" << prodKey;
    }

    void signsTheRequestForItsEnvironment()
    {
        QFETCH(QString, env);
        QFETCH(QString, host);
        QFETCH(QString, key);
        ModelFixture model(ModelFixture::defaultSettings(env));
        model.submit();

        // value(0) gives an empty request when none was sent, so the comparisons fail in order
        // instead of ending the run.
        const platform::HttpRequest request = model.devices.http->requests.value(0);
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.contentType, "application/json");
        QCOMPARE(request.url.toString(),
                 "https://" + host
                     + "/rux/WebServices/MobileRegistrationService.svc/RegisterDevice");
        QJsonObject expected = jsonObject(R"({"RegistrationID": "tok-1", "EmployeeID": "ÅB1234",
            "MonthOfBirth": 7, "YearOfBirth": 1980, "Platform": "Linuxtablet", "ZipCode": "37203",
            "isEnabled": true, "hasRequestedPermissionsOnce": false})");
        // The key is the one field that differs between rows. Objects are compared, so the order
        // of the fields does not matter.
        expected["SecurityKey"] = key;
        QCOMPARE(model.lastRequestBody(), expected);
    }

    void acceptanceFetchesSelectsBenefitsAndWelcomes()
    {
        ModelFixture model;
        model.submit();
        QCOMPARE(model.log().takeNames(), {Notifs::SHOW_BUSY_INDICATOR});
        QCOMPARE(model.log().lastBody(Notifs::SHOW_BUSY_INDICATOR), true);

        // The codes come as strings, as a number and with a leading blank, and the model has to
        // read each form. Market "3" must lead to the San Jose entry checked below.
        model.devices.http->respond(200, R"({"StatusCode": "Success", "UserBenefits": {
            "Market": "3", "RetirementOption": "4", "RestorationCode": " 1st", "ExecSERPCode": 1,
            "MedicalPlanCode": "284"}})");
        // The order matters: the registration comes first, then the benefit selections, then the
        // stored welcome with its unread count. The busy indicator is switched off last, when the
        // rest is in place.
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::REGISTERED_DEVICE, Notifs::UPDATED_MARKET,
                              Notifs::UPDATED_RETIREMENT_GROUP, Notifs::UPDATED_OPTIONID,
                              Notifs::SAVED_MESSAGES, Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
                              Notifs::SHOW_BUSY_INDICATOR}));
        QCOMPARE(model.log().lastBody(Notifs::SHOW_BUSY_INDICATOR), false);
        // The latest request is now the message fetch. It spells the field "RegistrationId",
        // unlike the "RegistrationID" of the registration request.
        QCOMPARE(model.lastRequestBody()["RegistrationId"], "tok-1");
        QCOMPARE(model.benefits().selectedMarketVO()->label, "California--San Jose");
        QVERIFY(model.benefits().isRestorationShown && model.benefits().isSerpShown);

        QCOMPARE(model.messageIds(), {"0"});
        const MessageVO* welcome = model.inbox().getMessages().first();
        QCOMPARE(welcome->title(), "Welcome!");
        // The welcome is dated in UTC: 11:23:48.007 in Chicago plus five hours.
        QCOMPARE(welcome->date().time(), QTime(16, 23, 48, 7));
    }

    void judgesTheReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // The first flag says whether the reply is accepted as such, the second whether developer
        // mode registers the device on it. A warning and a missing welcome follow from the first
        // flag in both modes.
        QTest::addColumn<bool>("isAccepted");
        QTest::addColumn<bool>("isAcceptedForDevelopers");
        QTest::newRow("success") << 200 << SUCCESS << true << true;
        // A missing status code counts as success, while the null one further down counts as a
        // refusal.
        QTest::newRow("no status code") << 200 << "{}" << true << true;
        QTest::newRow("refusal") << 200 << R"({"StatusCode": "No", "StatusMessage": "Who?"})"
                                 << false << true;
        // Without a status message the refusal holds in developer mode too; the row above has one
        // and registers there.
        QTest::newRow("refusal without a reason")
            << 200 << R"({"StatusCode": "No"})" << false << false;
        QTest::newRow("null status code") << 200 << R"({"StatusCode": null})" << false << false;
        QTest::newRow("error status") << 500 << SUCCESS << false << true;
        QTest::newRow("empty") << 200 << "" << false << true;
        QTest::newRow("not JSON") << 200 << "<html>" << false << true;
        QTest::newRow("a list") << 200 << "[]" << false << true;
        QTest::newRow("a text") << 200 << R"("Success")" << false << true;
    }

    void judgesTheReply()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(bool, isAccepted);
        QFETCH(bool, isAcceptedForDevelopers);

        for (const bool isDeveloper : {false, true}) {
            // Each mode needs a fresh model, since a registration from the first round would hide
            // a failure in the second.
            ModelFixture model;
            model.registration().setIsEnvironmentDev(isDeveloper);
            model.submit();
            model.devices.http->respond(status, body.toUtf8());

            const bool registers = isDeveloper ? isAcceptedForDevelopers : isAccepted;
            const QStringList heard = model.log().takeNames();
            QCOMPARE(heard.count(Notifs::REGISTERED_DEVICE), registers ? 1 : 0);
            QCOMPARE(heard.last(), Notifs::SHOW_BUSY_INDICATOR);
            // In developer mode a bad reply registers the device and still warns, and no welcome
            // is added.
            QCOMPARE(model.warnings(), isAccepted ? QStringList() : QStringList(NO_MATCH));
            QCOMPARE(model.messageIds().size(), isAccepted ? 1 : 0);

            // The restart reads the record again, so this shows that the outcome was stored and
            // not merely held in memory.
            model.restart();
            QCOMPARE(model.registration().isFirstRun(), !registers);
        }
    }

    void faultRegistersOnlyInDeveloperMode()
    {
        ModelFixture model;
        // One model serves both rounds, so ordinary mode has to come first: once developer mode
        // has registered the device, isFirstRun() stays false.
        for (const bool isDeveloper : {false, true}) {
            model.registration().setIsEnvironmentDev(isDeveloper);
            model.submit();
            model.devices.http->fail({"Code", "Detail"});
            QCOMPARE(model.log().lastBody(Notifs::SHOW_BUSY_INDICATOR), false);
            QCOMPARE(model.registration().isFirstRun(), !isDeveloper);
        }
    }

    void retainsEmployeeDataOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<bool>("isPushOn");
        QTest::addColumn<bool>("isRetained");
        QTest::newRow("push on") << "AB1234" << true << false;
        QTest::newRow("push off") << "AB1234" << false << true;
        // The test employee's data is kept even with push on, because the id is needed after a
        // restart to recognise the test user.
        QTest::newRow("test employee") << ModelFixture::TEST_EMPLOYEE << true << true;
    }

    void retainsEmployeeDataOnlyWhereNeeded()
    {
        QFETCH(QString, employee);
        QFETCH(bool, isPushOn);
        QFETCH(bool, isRetained);
        ModelFixture model;
        model.form.setEmployeeID(employee);
        model.form.setIsEnabled(isPushOn);
        model.registration().setHasRequestedPermissionsOnce(true);
        registerWith(model, SUCCESS);

        // Data that is not retained is still written as fields, with -1 for month and year and
        // blank text for the others. The token and the flags are kept in each case.
        const QJsonObject expected{
            {"employeeId", isRetained ? employee : ""},
            {"registrationId", "tok-1"},
            {"isEnabled", isPushOn},
            {"monthOfBirth", isRetained ? 7 : -1},
            {"yearOfBirth", isRetained ? 1980 : -1},
            {"zipCode", isRetained ? "37203" : ""},
            {"hasRequestedPermissionsOnce", true},
            {"hasDisplayedWelcomeMsg", true},
        };
        QCOMPARE(jsonObject(model.file(ModelFixture::REGISTRATION_FILE)), expected);
        const QFileInfo file(model.devices.storage->directory(), ModelFixture::REGISTRATION_FILE);
        QVERIFY(file.permission(QFile::ReadOwner));
        // The record can hold personal data, so group and others must not be able to read it.
        QVERIFY(!file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

        model.restart();
        QCOMPARE(model.registration().isTestUser(), employee == ModelFixture::TEST_EMPLOYEE);
        // Saving straight after loading must give the same record, which shows that loading drops
        // no field.
        model.registration().saveRegistration();
        QCOMPARE(jsonObject(model.file(ModelFixture::REGISTRATION_FILE)), expected);
    }

    void nobodyIsTheTestEmployeeWhenNoneIsSet()
    {
        // Neither a test employee nor a registered one is known here, and two missing ids must not
        // count as a match.
        ModelFixture model{platform::Settings()};
        QVERIFY(!model.registration().isTestUser());
    }

    void unusableRecordLoadsAsNotRegistered()
    {
        ModelFixture model;
        // The records are an empty file, broken JSON, a list, a token of the wrong type, and a
        // disabled registration with the "**off**" token.
        for (const QByteArray record :
             {"", "{", "[]", R"({"registrationId": 7, "employeeId": "900001"})",
              R"({"registrationId": "**off**", "employeeId": "900001", "isEnabled": false})"}) {
            model.putFile(ModelFixture::REGISTRATION_FILE, record);
            model.restart();
            QVERIFY2(model.registration().isFirstRun(), record);
            // Two of the records name the test employee and the last one turns push off, yet
            // neither shows. An unusable record is ignored as a whole, not field by field.
            QVERIFY2(model.registration().isEnabled() && !model.registration().isTestUser(),
                     record);
            // Loading must not overwrite a record that it could not use.
            QCOMPARE(model.file(ModelFixture::REGISTRATION_FILE), record);
        }
    }

    void welcomesOncePerRecordAndNeverAsATwin()
    {
        ModelFixture model;
        const auto registerWithoutPush = [&model] {
            model.form.setRegistrationID("**off**");
            registerWith(model, SUCCESS);
            // Answers the message fetch with an empty list, so the round is complete before the
            // next registration.
            model.devices.http->respond(200, R"({"Messages": []})");
        };
        registerWithoutPush();
        model.restart();
        registerWithoutPush();
        // The second registration finds the welcome from before the restart still in the inbox and
        // adds no second one with id "0".
        QCOMPARE(model.messageIds(), {"0"});

        // The first notification picks the message and the second deletes what is picked, so they
        // cannot be swapped.
        model.act(Notifs::DELETEID_CHANGE, "0");
        model.act(Notifs::DELETE_MESSAGE_FROM_EDIT);
        registerWithoutPush();
        // Within the same run a deleted welcome stays away, however often the device registers.
        QCOMPARE(model.messageIds(), {});

        model.restart();
        registerWithoutPush();
        // After a restart the same registration brings the welcome back, now that none is left in
        // the inbox.
        QCOMPARE(model.messageIds(), {"0"});
    }

    void resetLastsUntilTheNextStart()
    {
        ModelFixture model;
        registerWith(model, SUCCESS);
        // The reset touches only the running model. The stored record stays, so the token is back
        // after the restart.
        model.registration().resetIsFirstRun();
        QVERIFY(model.registration().isFirstRun());
        model.restart();
        QCOMPARE(model.registration().registrationId(), "tok-1");
    }

    void staysRegisteredWhenTheRecordCannotBeWritten()
    {
        ModelFixture model;
        // The failed write must not undo the registration for the current run.
        model.devices.storage->unwritable = {ModelFixture::REGISTRATION_FILE};
        registerWith(model, SUCCESS);
        QCOMPARE(model.registration().registrationId(), "tok-1");
    }
};

OSTREL_TEST(RegistrationProxyTest)
#include "RegistrationProxyTest.moc"

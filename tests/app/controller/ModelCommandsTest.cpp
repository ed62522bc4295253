/*
 * Sends the notifications that change the app's model and checks three effects: the state of the
 * proxies, the notifications that follow, and the files or web requests that result. Much of it
 * concerns bodies of the wrong type or with unknown values, which have to leave the model as it
 * was or bring a defined fallback. ModelFixture supplies the facade, the log and the device twins,
 * and a new one is made for each row of data.
 */
#include "tests/app/model/ModelFixture.h"
#include "tests/support/TestRegistry.h"

using namespace app;
using namespace support;

class ModelCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void selectsByCatalogueId_data()
    {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("announcements");
        // Two announcements are one for the market and one for the retirement group, as both are
        // sent the same id.
        QTest::newRow("known") << QVariant("3") << "3" << 2;
        QTest::newRow("placeholder") << QVariant("") << "" << 2;
        // "-1" removes the record, whereas the empty id selects the catalogue's placeholder, which
        // is a record like the others.
        QTest::newRow("cleared") << QVariant("-1") << "none" << 2;
        QTest::newRow("unknown") << QVariant("99") << "2" << 0;
        // Ids are texts. The number 3 is not converted, and the selection made before stays.
        QTest::newRow("a number") << QVariant(3) << "2" << 0;
        QTest::newRow("none") << QVariant() << "2" << 0;
    }

    void selectsByCatalogueId()
    {
        QFETCH(QVariant, body);
        QFETCH(QString, selected);
        QFETCH(int, announcements);
        ModelFixture model;
        // Selecting "2" first gives a record to fall back on, so that a refused id can be told
        // from a cleared one. The log is emptied at the start of each pass, so the count at the
        // end covers the second id alone.
        for (const QVariant& id : {QVariant("2"), body}) {
            model.log().takeNames();
            model.facade().sendNotification(Notifs::UPDATE_MARKET, id);
            model.facade().sendNotification(Notifs::UPDATE_RETIREMENT_GROUP, id);
        }

        const auto idOf = [](const auto& record) { return record ? record->id : "none"; };
        QCOMPARE(idOf(model.benefits().selectedMarketVO()), selected);
        QCOMPARE(idOf(model.benefits().selectedRetirementGroupVO()), selected);
        QCOMPARE(model.log().takeNames().size(), announcements);
    }

    void resolvesThePlanCode_data()
    {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<QString>("stored");
        QTest::newRow("known") << QVariant("250") << "250";
        // A body that is present but matches no code stores 277. An empty, null or absent one
        // leaves the stored code alone.
        QTest::newRow("unknown") << QVariant("300") << "277";
        QTest::newRow("a number") << QVariant(250) << "277";
        QTest::newRow("a list") << QVariant(QVariantList()) << "277";
        QTest::newRow("empty") << QVariant("") << "284";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "284";
        QTest::newRow("absent") << QVariant() << "284";
    }

    void resolvesThePlanCode()
    {
        QFETCH(QVariant, body);
        QFETCH(QString, stored);
        ModelFixture model;
        // Differs from the fallback 277, so the result shows whether the second request was
        // ignored or replaced the code.
        model.facade().sendNotification(Notifs::UPDATE_OPTIONID, "284");
        model.facade().sendNotification(Notifs::UPDATE_OPTIONID, body);
        QCOMPARE(jsonObject(model.file("assets/ostrelmp.txt"))["id"], stored);
    }

    void onlyTheNumberOneShowsAnExtraRow()
    {
        ModelFixture model;
        // Each pass turns one row on with the number one and sends the other the code under test,
        // then swaps them. From the second pass on, the code also has to turn off a row that was
        // showing. 1.0 counts as one, but the text "1" and true do not.
        for (const QVariant& code : QVariantList{0, 1.5, qQNaN(), "1", true, {}}) {
            model.facade().sendNotification(Notifs::UPDATE_RESTORATION, 1);
            model.facade().sendNotification(Notifs::UPDATE_SERP, code);
            QVERIFY(model.benefits().isRestorationShown && !model.benefits().isSerpShown);
            model.facade().sendNotification(Notifs::UPDATE_RESTORATION, code);
            model.facade().sendNotification(Notifs::UPDATE_SERP, 1.0);
            QVERIFY(!model.benefits().isRestorationShown && model.benefits().isSerpShown);
        }
    }

    void passesOnTheBenefitTypeAndTheChangeOfMarket()
    {
        ModelFixture model;
        const BenefitTypeVO type = model.benefits().benefitVO().benefitTypes.at(1);
        model.facade().sendNotification(Notifs::UPDATE_BENEFIT_TYPE, type);
        model.facade().sendNotification(Notifs::CHANGE_MARKET);
        QCOMPARE(model.benefits().selectedHealthBenefitTypeVO(), type);
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::UPDATED_BENEFIT_TYPE, Notifs::RESETTED_MARKET}));
    }

    void requestThatLacksWhatItNeedsDoesNothing()
    {
        ModelFixture model;
        // Each name is sent without a body and then with a text, which is not the kind of body
        // these requests take.
        for (const auto name : {Notifs::REGISTER_WITH_RUX, Notifs::UPDATE_MESSAGE,
                                Notifs::ADD_MESSAGE, Notifs::UPDATE_BENEFIT_TYPE}) {
            model.facade().sendNotification(name);
            model.facade().sendNotification(name, "a text");
        }
        QCOMPARE(model.log().takeNames(), {});

        // Without a registration no fetch starts, and the strip that a swipe opened closes.
        model.facade().sendNotification(Notifs::GET_NEW_MESSAGES);
        // The check above has emptied the log, so this sees the last request alone.
        QCOMPARE(model.log().takeNames(), QStringList({Notifs::GET_NEWMESSAGE_STATUS_CLOSE}));
        QVERIFY(model.devices.http->requests.isEmpty());
    }

    void wordsAFaultForItsReader_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("warnings");
        const QStringList plain{"No registration.", "No messages."};
        const QStringList detailed{"No registration.\n\nCode\nWhy", "No messages.\n\nCode\nWhy"};
        const QStringList other{"No registration.",
                                "Failed to retrieve latest messages. Please try again later."};
        // The registration's warning carries the code and the detail only for a developer or the
        // test employee. The messages' warning has three forms: the connection text for a fault
        // with "Error #2032", the general text for another fault, and the connection text with the
        // details where these may be shown.
        QTest::newRow("broken connection") << "prod"
                                           << "AB1234"
                                           << "Error #2032: Gone" << plain;
        QTest::newRow("other fault") << "prod"
                                     << "AB1234"
                                     << "Why" << other;
        QTest::newRow("developer") << "dev"
                                   << "AB1234"
                                   << "Why" << detailed;
        QTest::newRow("test employee")
            << "prod" << ModelFixture::TEST_EMPLOYEE << "Why" << detailed;
        // The test employee sees the details in prod but not in staging, so the employee's id
        // alone does not decide.
        QTest::newRow("test employee elsewhere")
            << "staging" << ModelFixture::TEST_EMPLOYEE << "Why" << other;
    }

    void wordsAFaultForItsReader()
    {
        QFETCH(QString, env);
        QFETCH(QString, employee);
        QFETCH(QString, detail);
        QFETCH(QStringList, warnings);
        ModelFixture model(ModelFixture::defaultSettings(env));
        // Supplies the two texts that the warnings are built from, so the expected wording does
        // not hang on the app's own resources.
        platform::runtime().resources().addResourceBundle(
            {"en_US",
             "HelpContents",
             {{"registrationConnectionIssueContent", "No registration."},
              {"messageConnectionIssueContent", "No messages."}}});

        model.form.setEmployeeID(employee);
        model.submit();
        // The first fault answers the registration, the second below answers the fetch of
        // messages. The warnings are expected in that order.
        model.devices.http->fail({"Code", detail});
        // Settings are read once a run.
        platform::runtime().settings().set("app/env", env == "dev" ? "prod" : "dev");
        model.inbox().getNewMessages("abc");
        model.devices.http->fail({"Code", detail});

        QCOMPARE(model.warnings(), warnings);
        // A failed fetch must still end by closing the strip, or it would stay open after the
        // warning.
        QCOMPARE(model.log().takeNames().last(), Notifs::GET_NEWMESSAGE_STATUS_CLOSE);
    }
};

OSTREL_TEST(ModelCommandsTest)
#include "ModelCommandsTest.moc"

/*
 * Drives a running calculator through one account's life and compares the app's state with what
 * the server stores. Each step sends a notification, waits until the app's log has shown the
 * awaited outcomes, and then checks values. The steps build on one another: the saves need the
 * login, and the deletion needs both saves.
 */
#include "tests/calculator/AccountRoad.h"

#include "kit/vo/LoginVO.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/calculator/CalculatorServer.h"

#include <QTest>

using namespace kit;

namespace support {

void walkAccountRoad(CalculatorApp& app, CalculatorServer& server)
{
    using N = Notifications;

    // A web view takes long to start on a busy machine.
    constexpr int PATIENCE = 60'000;
    QStringList heard;
    const auto send = [&](const QString& name, const auto& body, const QStringList& awaited) {
        heard.clear();
        app.facade.sendNotification(name, body);
        // takeHeard empties the log, so each poll adds its lines to heard. Otherwise outcomes that
        // arrive in different polls would never be found together.
        const auto hasHeardAll = [&] {
            heard += app.takeHeard();
            return std::ranges::all_of(awaited,
                                       [&](const QString& line) { return heard.contains(line); });
        };
        const bool isDone = QTest::qWaitFor(hasHeardAll, PATIENCE);
        if (!isDone)
            qWarning() << "After" << name << "only these were heard:" << heard;
        // The result goes back to the caller because QVERIFY leaves only the function it stands
        // in, and here that would not end the walk.
        return isDone;
    };
    const QVariant none;
    // Left unescaped in a query, & and # would cut this name short.
    const QString awkwardName = "Plan&b=1#ü +50%";
    SampleVO& vo = app.calculator().vo;

    app.configure(R"(<serviceType>remote</serviceType><appID>12</appID><devMode>true</devMode>
                     <serviceResponseDataType>xml</serviceResponseDataType>
                     <appPath>/AppInput/12</appPath>)");
    QVERIFY(send(N::INITIALISE, none, {"initialised: calculator"}));
    QCOMPARE(vo.age, CalculatorServer::DEFAULT_AGE);

    QVERIFY(send(N::LOGIN, LoginVO{CalculatorServer::USER_NAME, "guess"},
                 {"LOGIN_FAILED: Wrong password."}));
    QVERIFY(send(N::LOGIN, LoginVO{CalculatorServer::USER_NAME, CalculatorServer::PASSWORD},
                 {N::LOGIN_COMPLETED, N::USERINFO_RETRIEVED}));
    QVERIFY(app.user().isLoggedIn());

    vo.age = 41;
    QVERIFY(send(N::USERDATA_SAVE, "Plan", {N::USERDATA_SAVED, N::USERINFO_RETRIEVED}));
    // The age now differs from the one saved as Plan, so the 41 read below shows that the
    // retrieval replaced 52.
    vo.age = 52;
    QVERIFY(send(N::USERDATA_SAVE, awkwardName, {N::USERDATA_SAVED, N::USERINFO_RETRIEVED}));
    QCOMPARE(app.user().profiles()->items(), QStringList({"Plan", awkwardName}));

    QVERIFY(send(N::USERDATA_RETRIEVE, "Plan", {N::USERDATA_RETRIEVED}));
    QCOMPARE(vo.age, 41);
    QCOMPARE(app.user().profileID(), "Plan");

    // The deletion initialises the calculator again, which takes the age from 41 back to 30.
    QVERIFY(send(
        N::USERINFO_DELETE, awkwardName,
        {"USERINFO_DELETED: " + awkwardName, N::USERINFO_RETRIEVED, "initialised: calculator"}));
    QCOMPARE(server.profiles.keys(), QStringList{"Plan"});
    QCOMPARE(app.user().profiles()->items(), QStringList{"Plan"});
    QCOMPARE(vo.age, CalculatorServer::DEFAULT_AGE);

    QVERIFY(send(N::LOGOUT, none, {N::LOGOUT_COMPLETED}));
    // The server has dropped the login, so it answers 403 even to a client that still sends the
    // cookie.
    QVERIFY(send(N::USERDATA_RETRIEVE, "Plan",
                 {"USERDATA_RETRIEVE_FAILED: Failed to get user data. The service answered with "
                  "status 403."}));
    QVERIFY(!app.user().isLoggedIn());
    QVERIFY(!app.user().isProfileLoaded());
    QCOMPARE(app.busyLevel(), 0);
}

} // namespace support

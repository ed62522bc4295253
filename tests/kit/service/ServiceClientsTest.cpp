#include "kit/service/CalculatorDataServiceMobile.h"
#include "kit/service/LocalCalculatorDataService.h"
#include "kit/service/ServiceUtils.h"
#include "kit/service/UserService.h"
#include "kit/util/XmlUtils.h"
#include "tests/calculator/CalculatorApp.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestRegistry.h"

using namespace kit;
using namespace platform;
using namespace support;

namespace {

const QString STAMP = QString("s=") + CalculatorApp::NOW;
const QString BASE = CalculatorApp::BASE;
// Configuration that moves the base address, so a request shows by its host whether its client
// read this setting.
constexpr auto OTHER_BASE = "<baseURL>https://other.example.com</baseURL>";

const HttpHandlers UNHEARD{};
// These two names must come back as the last two arguments of each page call.
constexpr CallbackNames CALLBACKS{"result", "fault"};

UserInput someInput()
{
    return {XmlUtils::parse("<v>user</v>"), XmlUtils::parse("<v>result</v>")};
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake.
class ServiceClientsTest : public QObject {
    Q_OBJECT

private slots:
    void buildsEndpointAddresses()
    {
        CalculatorApp app;
        QCOMPARE(errorOf([] { ServiceUtils::getServiceURL("a"); }),
                 "There is no defined serviceEndpoints in the config.xml. Please check your "
                 "application config.xml.");

        app.configure("<apiBaseURL>https://api</apiBaseURL>"
                      "<serviceEndpoints><a>/a</a><b>/b?v=2</b></serviceEndpoints>");
        QCOMPARE(ServiceUtils::getServiceURL("a"), QString("https://api/a?cacheBuster=") + app.NOW);
        // With both flags false, neither the API base nor cacheBuster appears. Parameters keep the
        // order given, z before "a b", and names are percent-encoded as well as values: "1&2"
        // becomes 1%262, so its ampersand can't start a new parameter.
        QCOMPARE(ServiceUtils::getServiceURL("a", false, {{"z", "1&2"}, {"a b", "#+"}}, false),
                 "/a?z=1%262&a%20b=%23%2B");
        // The endpoint already holds a query, so parameters join with & instead of a second
        // question mark; cacheBuster goes last.
        QCOMPARE(ServiceUtils::getServiceURL("b", true, {{"n", "1"}}),
                 QString("https://api/b?v=2&n=1&cacheBuster=") + app.NOW);
        QCOMPARE(errorOf([] { ServiceUtils::getServiceURL("c"); }),
                 "There is no defined c node in the serviceEndpoints of the config.xml. Please "
                 "check your application config.xml.");
    }

    /// Each signature is from
    /// `printf %s "$canonical" | openssl dgst -sha256 -hmac 'sample këy' -binary | base64`.
    void signsTheRequestAsItIsSent_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("signature");

        const QByteArray json = "application/json;charset=UTF-8";
        QTest::newRow("post") << "POST"
                              << "https://api.example.com/calculate" << json
                              << QByteArray("cGHtp9I80jcWt00kKATtozgPWtmFn9XgG6W7Zwra8jk=");
        QTest::newRow("get") << "GET"
                             << "https://api.example.com/calculate" << QByteArray()
                             << QByteArray("sdSzIczAPqN3HuuFqrt23aMDwqgvsr1RJoBfGO7prCw=");
        // The row name shows the address in the form that is signed: host in lower case, space and
        // ü percent-encoded as UTF-8, fragment dropped, and the existing %26 not encoded again.
        QTest::newRow("as https://api.example.com/a%20b/%C3%BC?q=1%262")
            << "POST"
            << "https://API.example.com/a b/ü?q=1%262#top" << json
            << QByteArray("RsN4eVNjamp9pVP7TpCIL19HnBwIKOmX4XrcY1nl5U4=");
    }

    void signsTheRequestAsItIsSent()
    {
        QFETCH(QString, method);
        QFETCH(QString, url);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, signature);

        CalculatorApp app;
        // Taken before the clock moves on an hour, so the date header must come from requestDate.
        // Reading the clock at sending time would give 10:03:07 instead of 09:03:07.
        const QDateTime signedAt = app.devices.clock->now();
        app.devices.clock->advance(std::chrono::hours(1));
        LocalCalculatorDataService().calculate(
            {.method = method, .url = url, .data = QVariantMap{{"a", 1}}, .requestDate = signedAt},
            {});

        // If nothing was sent, value(0) yields a default request, and the comparisons below fail
        // without an out-of-range access.
        const HttpRequest request = app.devices.http->requests.value(0);
        // The whole set is compared, so an extra header fails too. For the GET row, Content-Type
        // is expected to be present but empty.
        const decltype(request.headers) headers{{"X-BV-API-CLIENTID", "sample-client"},
                                                {"X-BV-SIGNATURE", signature},
                                                {"Content-Type", contentType},
                                                {"X-BV-DATE", "Thu, 5 Jul 2012 09:03:07 GMT"}};
        QCOMPARE(request.headers, headers);
        QCOMPARE(request.body, R"({"a":1})");
    }

    void sendsNothingWithoutItsSettings()
    {
        CalculatorApp app({}, Settings());
        QVERIFY(errorOf([] { UserService().logout(UNHEARD); }).contains("kit/serviceHost"));
        QVERIFY(
            errorOf([] { CalculatorDataService().calculate({}, {}); }).contains("kit/clientKey"));
        // Unlike the two calls above, this one must return without throwing. The empty request
        // list then covers all three calls.
        LocalCalculatorDataService().saveUserData(1, "a", someInput(), UNHEARD);
        QVERIFY(app.devices.http->requests.isEmpty());
    }

    void calculatorClientReadsTheConfiguredBaseOnlyForDataAndUserInput()
    {
        CalculatorApp app(OTHER_BASE + QString("<fundPath>/funds?all=1</fundPath>"));
        CalculatorDataService service;

        // The same call is repeated on this object at the end of the test, after the data
        // requests, and by then goes to the configured base. The order of calls therefore matters.
        service.getUserInfo(7, UNHEARD);
        QCOMPARE(app.lastRequest(), "GET /UserInfo/7?" + STAMP);
        service.deleteUserInfo(7, "a&b #", UNHEARD);
        QCOMPARE(app.lastRequest(), "POST /DeleteUserInput/7?profile=a%26b%20%23&" + STAMP);

        // The fund path brings its own query, so the stamp is appended with &. The final argument,
        // 3, does not show up in the address.
        CalculatorDataService().getFundData(7, UNHEARD, 3);
        QCOMPARE(app.lastRequest(), "GET https://other.example.com/funds?all=1&" + STAMP);
        // An empty profile and a version of 0 are still written out; zero does not count as
        // absent.
        service.getUserData(7, "", UNHEARD, 0);
        QCOMPARE(app.lastRequest(),
                 "GET https://other.example.com/UserInput/7?profile=&appVer=0&" + STAMP);
        service.getUserInfo(7, UNHEARD);
        QCOMPARE(app.lastRequest(), "GET https://other.example.com/UserInfo/7?" + STAMP);
    }

    void postsTheTwoXmlBodies()
    {
        CalculatorApp app;
        const auto& requests = app.devices.http->requests;

        CalculatorDataService().saveUserData(7, "p", someInput(), UNHEARD);
        QCOMPARE(app.lastRequest(), "POST /UserInput/7?profile=p&" + STAMP);
        QCOMPARE(requests.last().contentType, "text/xml");
        // Each xmlns="" cancels the default namespace of the root, leaving the inner elements in
        // no namespace.
        QCOMPARE(requests.last().body,
                 R"(<AppUserInputRequest xmlns="http://example.com/ns/AppUserInputRequest">)"
                 R"(<xmlUserInput xmlns=""><temp><v>user</v></temp></xmlUserInput>)"
                 R"(<xmlUserResult xmlns=""><v>result</v></xmlUserResult></AppUserInputRequest>)");

        // The "%1" must survive literally, which chained QString::arg calls could break by filling
        // it with a later value. The description contains "]]>", which would end a CDATA section
        // early, so it is split across two sections that a parser reads back as one text.
        CalculatorDataService().saveUserList(7, 1, 2, "a<%1", "<b> & ]]> c", UNHEARD);
        QCOMPARE(app.lastRequest(), "POST /List?" + STAMP);
        QCOMPARE(
            requests.last().body,
            R"(<ListObjectUpdateRequest xmlns="http://example.com/ns/ListObjectUpdateRequest">)"
            R"(<ListObject/><iAppID xmlns="">7</iAppID><tListType xmlns="">1</tListType>)"
            R"(<tActionType xmlns="">2</tActionType>)"
            R"(<vchActionHeader xmlns="">a&lt;%1</vchActionHeader><htmlActionDescription xmlns="">)"
            R"(<![CDATA[<p><b> & ]]]]><![CDATA[> c</p>]]>)"
            R"(</htmlActionDescription></ListObjectUpdateRequest>)");
    }

    void userClientSendsJsonToTheDefaultBase()
    {
        CalculatorApp app(OTHER_BASE);
        // Reads the latest request each time it is called, so something must have been sent first.
        // An empty body leaves a trailing space, as in the deleteUserInfo check below.
        const auto sent = [&] {
            return app.lastRequest() + ' ' + app.devices.http->requests.last().body;
        };
        UserService service;

        // A null birth date and gender are left out of the JSON altogether, and the newsletter
        // flag travels as the string "0" or "1".
        service.registerUser("u", "p", "e", {}, {}, false, UNHEARD);
        QCOMPARE(sent(),
                 R"(POST /Register {"Email":"e","Newsletter":"0","Password":"p","UserName":"u"})");
        // Five seconds before the epoch: the date is written in milliseconds and keeps its minus
        // sign.
        service.registerUser("u", "p", "e", QDateTime::fromMSecsSinceEpoch(-5000), "F", true,
                             UNHEARD);
        QCOMPARE(sent(),
                 R"json(POST /Register {"Dob":"/Date(-5000)/","Email":"e","Gender":"F",)json"
                 R"("Newsletter":"1","Password":"p","UserName":"u"})");
        // Here a boolean travels as the text "false", not as "0" like the newsletter flag.
        service.passwordReset("u", false, UNHEARD);
        QCOMPARE(sent(), R"(POST /PasswordReset {"SecondaryEmail":"false","UserName":"u"})");
        service.deleteUserInfo(12, "my plan", UNHEARD, 0);
        QCOMPARE(sent(), "POST /DeleteUserInput/12?profile=my%20plan&appVer=0 ");
        service.getUserInfo(7, UNHEARD);
        QCOMPARE(app.lastRequest(), "GET /UserInfo/7?" + STAMP);
        QCOMPARE(app.devices.http->requests.last().contentType, "application/json");
    }

    void bridgeClientsHandTheirRequestsToThePage()
    {
        CalculatorApp app(OTHER_BASE);
        // Until a page is open there is nothing to hand the request to, and the call throws.
        QVERIFY_THROWS_EXCEPTION(Error, UserServiceMobile().logout(CALLBACKS));
        app.openPage();
        // The array is taken by value, so the callback names are appended to a copy.
        const auto call = [](const QString& method, QJsonArray arguments) {
            return QJsonObject{{"method", method},
                               {"arguments",
                                arguments << "result"
                                          << "fault"}};
        };

        // This client does use the configured base, unlike UserService, and adds no stamp. The
        // null holds the body's place ahead of the callback names.
        UserServiceMobile().deleteUserInfo(7, "a&b", CALLBACKS);
        QCOMPARE(app.lastPageCall(),
                 call("userServiceHttpPost",
                      {"https://other.example.com/DeleteUserInput/7?profile=a%26b", QJsonValue()}));
        CalculatorDataServiceMobile().getAppData(7, CALLBACKS, 3);
        QCOMPARE(app.lastPageCall(),
                 call("calculatorServiceHttpGet", {BASE + "/AppInput/7?appVer=3&" + STAMP}));

        // Once set, this sample is sent as the body in place of the input passed to saveUserData.
        runtime().settings().set("kit/sampleUserDataToSave", "<sample/>");
        CalculatorDataServiceMobile().saveUserData(7, "p", someInput(), CALLBACKS);
        QCOMPARE(app.lastPageCall(),
                 call("calculatorServiceHttpPost",
                      {BASE + "/UserInput/7?profile=p&" + STAMP, "<sample/>"}));
    }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included after the
// class definition.
OSTREL_TEST(ServiceClientsTest)
#include "ServiceClientsTest.moc"

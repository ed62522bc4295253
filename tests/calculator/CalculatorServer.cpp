/*
 * Plays the web services for one account, over TLS or plain HTTP. Every request comes to answer,
 * which serves the fixed documents first, then the login, and the remaining routes only to a
 * logged-in client. Saved bodies stay in a public map, so a test can compare them with what the
 * app shows.
 */
#include "tests/calculator/CalculatorServer.h"

#include "tests/calculator/CalculatorApp.h"

#include <QJsonDocument>

namespace support {

namespace {
constexpr auto SESSION_COOKIE = "TKAuthCookie=session";
}

// The identity is created in the temporary directory and then passed to the HTTP server, so the
// members must stay declared in that order.
CalculatorServer::CalculatorServer(Transport transport)
    : m_identity(transport == Transport::Tls
                     ? std::optional(tools::Identity::loadOrCreate(m_directory.path()))
                     : std::nullopt)
    , m_http(m_identity)
{
    documents["/ws/Tallisk/AppInput/12"] =
        QString(
            R"(<AppInput><v><value><vars><v name="age"><value>%1</value></v></vars></value></v></AppInput>)")
            .arg(DEFAULT_AGE)
            .toUtf8();
    // The handler is set before the start, so no request can arrive without one. It holds this, so
    // the server must stay where it was built.
    m_http.setHandler(std::bind_front(&CalculatorServer::answer, this));
    if (!m_http.start())
        qFatal("No loopback port is free.");
}

platform::Settings CalculatorServer::settings() const
{
    platform::Settings settings = CalculatorApp::defaultSettings();
    // Only the host and, with TLS, the extra certificate differ from the default settings.
    settings.set("kit/serviceHost", m_http.host());
    if (m_identity)
        settings.set("tls/extraCaFile", m_identity->certificateFile);
    return settings;
}

void CalculatorServer::answer(tools::Exchange& exchange)
{
    const tools::Request& request = exchange.request();
    // "/ws/Tallisk/UserInput/12" sent by POST becomes "POST /UserInput/12".
    const QString route = request.method + ' ' + QString(request.path).remove("/ws/Tallisk");
    const QString profile = request.parameter("profile");

    // Documents need no login and win over the routes, so a test can replace a service's answer by
    // storing one under its path.
    if (documents.contains(request.path)) {
        exchange.respond(200, documents[request.path], {{"Content-Type", "text/html"}});
    } else if (route == "POST /Login") {
        answerLogin(exchange);
    } else if (!m_isLoggedIn || !request.headers["cookie"].contains(SESSION_COOKIE)) {
        // Both the server's own flag and the cookie are needed, so an old cookie is worthless
        // after a logout.
        exchange.respond(403);
    } else if (route == "GET /Logout") {
        m_isLoggedIn = false;
        exchange.respond(200, "<Logout/>");
    } else if (route == "GET /UserInfo/12") {
        exchange.respond(200, profileNames());
    } else if (route == "POST /UserInput/12") {
        profiles[profile] = request.body;
        exchange.respond(200, "<Saved/>");
    } else if (route == "GET /UserInput/12" && profiles.contains(profile)) {
        exchange.respond(200, profiles[profile]);
    } else if (route == "POST /DeleteUserInput/12" && profiles.remove(profile)) {
        exchange.respond(200);
    } else {
        exchange.respond(404);
    }
}

void CalculatorServer::answerLogin(tools::Exchange& exchange)
{
    const QJsonDocument login = QJsonDocument::fromJson(exchange.request().body);
    // A failed login also ends an earlier session, as the flag is overwritten. A body that is not
    // JSON has neither member and fails too.
    m_isLoggedIn = login["UserName"] == USER_NAME && login["Password"] == PASSWORD;
    if (m_isLoggedIn) {
        exchange.respond(200, "<Login><LoginSuccess>true</LoginSuccess></Login>",
                         {{"Set-Cookie", SESSION_COOKIE + QByteArray("; Path=/")}});
    } else {
        // A refusal also has status 200, so the client must read the body to notice it.
        exchange.respond(200, "<Login><ErrorMessage>Wrong password.</ErrorMessage></Login>");
    }
}

QByteArray CalculatorServer::profileNames() const
{
    QString names;
    for (const QString& name : profiles.keys())
        names += "<ProfileName>" + name.toHtmlEscaped() + "</ProfileName>";
    return ("<UserInfo><ProfileNames>" + names + "</ProfileNames></UserInfo>").toUtf8();
}

} // namespace support

/*
 * Runs the sample calculator on test devices and lets a test watch and steer it. Construction sets
 * the clock, loads the configuration and registers the two proxies, while a log attached to the
 * facade collects notifications for takeHeard. For the web-view bridge, openPage comes first, and
 * then sendFromPage and lastPageCall play the page's two directions. The bridge manager and the
 * configuration are shared by the whole process, so the destructor resets both.
 */
#include "tests/calculator/CalculatorApp.h"

#include "kit/helper/WPCommunicationManager.h"
#include "kit/util/ConfigUtils.h"

#include <QJsonDocument>
#include <QTemporaryFile>

using namespace kit;
using namespace platform;

namespace support {

namespace {

// These names are handed to the log. Requests such as LOGIN are not among them, so a test awaits
// their outcomes instead.
QStringList outcomeNames()
{
    using N = Notifications;
    return {N::INITIALISE,
            N::INITIALISED,
            N::INITIALISE_FAILED,
            N::UPDATED,
            N::RETRIEVED_APP_DATA,
            N::RETRIEVED_APP_DATA_FAILED,
            N::RETRIEVED_CONTENT_DATA,
            N::RETRIEVED_CONTENT_DATA_FAILED,
            N::RETRIEVED_CP_DATA,
            N::RETRIEVED_CP_DATA_FAILED,
            N::RETRIEVED_FUND_DATA,
            N::RETRIEVED_FUND_DATA_FAILED,
            N::RETRIEVED_STATIC_DATA,
            N::RETRIEVED_STATIC_DATA_FAILED,
            N::TOGGLE_SERVICE_BUSY_INDICATOR,
            N::RETRIEVE_CALCULATE_DATA_FAILED,
            N::RETRIEVE_CALCULATE_DATA_SECURITY_FAILED,
            N::LIST_SAVED,
            N::LIST_SAVE_FAILED,
            N::USERDATA_SAVED,
            N::USERDATA_SAVE_FAILED,
            N::USERDATA_RETRIEVED,
            N::USERDATA_RETRIEVE_FAILED,
            N::USERINFO_RETRIEVE,
            N::USERINFO_RETRIEVED,
            N::USERINFO_RETRIEVE_FAILED,
            N::USERINFO_DELETED,
            N::USERINFO_DELETE_FAILED,
            N::LOGIN_COMPLETED,
            N::LOGIN_FAILED,
            N::LOGOUT_COMPLETED,
            N::LOGOUT_FAILED,
            N::REGISTER_COMPLETED,
            N::REGISTER_FAILED,
            N::PASSWORD_RESET_COMPLETED,
            N::PASSWORD_RESET_FAILED,
            SampleProxy::SET_UP,
            SampleProxy::RULES,
            SampleProxy::NAVIGATION,
            CalculatorApp::RESUME};
}

} // namespace

Settings CalculatorApp::defaultSettings()
{
    return Settings({{"kit/serviceHost", "calc.example.com"},
                     {"kit/namespaceRoot", "http://example.com/ns"},
                     {"kit/clientId", "sample-client"},
                     {"kit/clientKey", "sample këy"}});
}

// The log attaches to the facade, so the facade must stay declared before it.
CalculatorApp::CalculatorApp(const QString& configuration, const Settings& settings,
                             TestDevices::Reach reach)
    : devices(settings, reach)
    , log(NotificationLog::attach(facade, outcomeNames()))
{
    devices.clock->setNow(QDateTime::fromMSecsSinceEpoch(QString(NOW).toLongLong()));
    // The configuration is loaded before the proxies exist, so they can already read it while they
    // are registered.
    configure(configuration);
    facade.registerProxy(std::make_unique<SampleProxy>());
    facade.registerProxy(std::make_unique<UserProxy>());
}

CalculatorApp::~CalculatorApp()
{
    // This runs before the members are destroyed, so the facade and the stage still exist while
    // the bridge is disposed of.
    WPCommunicationManager::getInstance().dispose();
    ConfigUtils::data().clear();
}

void CalculatorApp::configure(const QString& entries)
{
    QTemporaryFile file(devices.directory.filePath("config"));
    file.open();
    file.write(("<config>" + entries + "</config>").toUtf8());
    // Closing writes out the buffered bytes for the loader, which reads by name. The file itself
    // stays until this function returns.
    file.close();

    ConfigUtils loader;
    loader.load(file.fileName());
    // Deferred calls run while the loader and the file are still alive.
    runDeferredCalls();
}

QStringList CalculatorApp::takeHeard()
{
    QStringList lines;
    // The exchange leaves an empty list behind, so no notification is returned twice. LOGIN_FAILED
    // with a text body becomes "LOGIN_FAILED: Wrong password.", and a body of another type leaves
    // the name alone.
    for (const Notification& notification : std::exchange(log.heard, {})) {
        const int type = notification.body.typeId();
        const bool isPlain = type == QMetaType::QString || type == QMetaType::Bool;
        lines.append(notification.name + (isPlain ? ": " + notification.body.toString() : ""));
    }
    return lines;
}

QString CalculatorApp::lastRequest() const
{
    // Before the first request the index is -1, for which value() gives a default request where
    // last() would be invalid.
    const HttpRequest request = devices.http->requests.value(devices.http->requests.size() - 1);
    return request.method + ' ' + request.url.toString(QUrl::FullyEncoded).remove(BASE);
}

void CalculatorApp::becomeMobile()
{
    runtime().facts().version = "AND 1,0,0,0";
}

void CalculatorApp::openPage()
{
    // The stage has to be in place before the bridge is initialised on it.
    runtime().setWebStage(stage);
    WPCommunicationManager::getInstance().initializeWPCommunicationBridge("bridge.html");
}

QJsonObject CalculatorApp::lastPageCall() const
{
    // The message is the Base64 text between the first two single quotes. Base64 contains no
    // quote, so the section is never cut short. At least one address must have been loaded.
    const QString encoded = stage->view->loaded.last().section('\'', 1, 1);
    return QJsonDocument::fromJson(QByteArray::fromBase64(encoded.toLatin1())).object();
}

void CalculatorApp::sendFromPage(const QString& method, const QJsonArray& arguments)
{
    const QJsonDocument message(QJsonObject{{"method", method}, {"arguments", arguments}});
    emit stage->view->locationChanging("tuoba:[WPData]" + message.toJson().toBase64(), true);
}

} // namespace support

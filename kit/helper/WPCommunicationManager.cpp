#include "kit/helper/WPCommunicationManager.h"

#include "kit/event/LoadEvent.h"
#include "kit/event/WPCommunicationBridgeEvent.h"
#include "kit/helper/Base64.h"
#include "kit/util/PlatformUtil.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "platform/net/WebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

using namespace platform;

namespace kit {

namespace {

// Messages carry passwords, so their content is never logged.
Q_LOGGING_CATEGORY(lcBridge, "ostrel.bridge")

constexpr auto DATA_MARKER = "[WPData]";
constexpr auto REPLY_PREFIX = "[WPMethod]";

constexpr auto METHOD = "method";
constexpr auto ARGUMENTS = "arguments";
constexpr auto CALLBACK = "callBack";

QString pageUrl(const QString& address)
{
    if (address.contains("http:") || address.contains("https:"))
        return address;
    const QDir installation(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(installation.filePath(address)).toString(QUrl::FullyEncoded);
}

/// Decodes the escapes %XX and %uXXXX.
QString unescaped(const QString& address)
{
    static const QRegularExpression escape("%(?|u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(address)) {
        text += QStringView(address).sliced(copied, match.capturedStart() - copied);
        text += QChar(match.capturedView(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return text + address.sliced(copied);
}

} // namespace

bool WPCommunicationManager::isIPHONE()
{
    return PlatformUtil::isIPHONE();
}

bool WPCommunicationManager::isANDROID()
{
    return PlatformUtil::isANDROID();
}

bool WPCommunicationManager::isDESKTOP()
{
    return PlatformUtil::isDESKTOP();
}

QString WPCommunicationManager::SENDING_PROTOCOL()
{
    return isIPHONE() ? "about:" : "tuoba:";
}

WPCommunicationManager& WPCommunicationManager::getInstance()
{
    static WPCommunicationManager instance{OneInstance{}};
    return instance;
}

WPCommunicationManager::WPCommunicationManager()
{
    throw Error("WPCommunicationManager can't be instantiated because it's a Singleton class. "
                "Please use the static method getInstance instead.");
}

WPCommunicationManager::WPCommunicationManager(OneInstance) {}

void WPCommunicationManager::initializeWPCommunicationBridge(const QString& pageAddress, double x,
                                                             double y, double width, double height)
{
    WebStage* stage = runtime().webStage();
    if (!stage) {
        throw Error("Please invoke initializeWPCommunicationBridge after the application "
                    "addedToStage event is invoked.\n"
                    "This ensures that the application's stage is already available.");
    }

    dispose();
    m_webpane = stage->createWebView({x, y, width, height});
    connect(m_webpane, &WebView::locationChanging, this,
            [this](const QString& address, bool isMainFrame) {
                guarded([&] { handleLocationChanging(address, isMainFrame); });
            });
    addInternalCallbacks();
    m_webpane->loadURL(pageUrl(pageAddress));
}

void WPCommunicationManager::dispose()
{
    m_callbacks.clear();
    if (WebView* webpane = std::exchange(m_webpane, nullptr)) {
        webpane->disconnect(this);
        // A callback may dispose of the bridge while the view is reporting its message.
        webpane->deleteLater();
    }
}

WebView* WPCommunicationManager::webpane() const
{
    return m_webpane;
}

void WPCommunicationManager::call(const QString& function, Callback reply,
                                  const QJsonArray& arguments)
{
    requireInitialised();
    QJsonObject message{{METHOD, function}, {ARGUMENTS, arguments}};
    if (reply) {
        message[CALLBACK] = REPLY_PREFIX + function;
        addCallback(REPLY_PREFIX + function, std::move(reply));
    }
    const QString encoded = Base64::encode(QJsonDocument(message).toJson(QJsonDocument::Compact));
    m_webpane->loadURL(
        QString("%1WebpaneBridge.doCall('%2')").arg(WebView::SCRIPT_SCHEME, encoded));
}

void WPCommunicationManager::addCallback(const QString& name, Callback callback,
                                         const QObject* owner)
{
    requireInitialised();
    m_callbacks.insert(name, {std::move(callback), owner ? owner : this});
}

void WPCommunicationManager::parseCallBack(const QString& encodedMessage)
{
    requireInitialised();
    const QJsonObject message = QJsonDocument::fromJson(Base64::decode(encodedMessage)).object();
    if (!message[METHOD].isString() || !message[ARGUMENTS].isArray()) {
        qCWarning(lcBridge, "Dropped a page message that is malformed.");
        return;
    }

    // A copy, since the callback may replace itself.
    const Registration registration = m_callbacks.value(message[METHOD].toString());
    if (!registration.owner || !registration.callback) {
        qCWarning(lcBridge, "Dropped a page message that names no registered function.");
        return;
    }

    const QJsonValue result = registration.callback(message[ARGUMENTS].toArray());
    if (m_webpane && message[CALLBACK].isString() && !result.isNull() && !result.isUndefined())
        call(message[CALLBACK].toString(), {}, QJsonArray() << result);
}

bool WPCommunicationManager::hasCallback(const QString& name, const QObject* owner) const
{
    return m_webpane && owner && m_callbacks.value(name).owner == owner;
}

void WPCommunicationManager::requireInitialised() const
{
    if (!m_webpane) {
        throw Error("WPCommunicationManager webpane not yet initialized. \n\n"
                    "Please make sure to invoke initializeWPCommunicationBridge first before "
                    "invoking this method.");
    }
}

void WPCommunicationManager::addInternalCallbacks()
{
    using BridgeEvent = WPCommunicationBridgeEvent;

    addCallback("___getFilePaths", [this](const QJsonArray&) {
        dispatchEvent(this, LoadEvent(LoadEvent::COMPLETE));
        return QJsonValue();
    });
    addCallback("___onDeviceReady", [this](const QJsonArray&) {
        dispatchEvent(this, BridgeEvent(BridgeEvent::DEVICE_READY));
        return QJsonValue();
    });
    addCallback("___onDomReady", [this](const QJsonArray& arguments) {
        const QJsonValue data = arguments.isEmpty() ? QJsonValue() : arguments.first();
        dispatchEvent(this, BridgeEvent(BridgeEvent::DOM_LOADED, data));
        return QJsonValue();
    });
}

void WPCommunicationManager::handleLocationChanging(const QString& address, bool isMainFrame)
{
    const QStringList pieces = unescaped(address).split(SENDING_PROTOCOL() + DATA_MARKER);
    if (pieces.size() < 2)
        return;

    if (isMainFrame)
        parseCallBack(pieces[1]);
    else
        qCWarning(lcBridge, "Dropped a page message that comes from a sub-frame.");
}

} // namespace kit

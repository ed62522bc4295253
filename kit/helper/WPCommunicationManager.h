#pragma once

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {
class WebView;
}

namespace kit {

/// The bridge to a page in the embedded web view. Each side calls named functions of the other with
/// a JSON message in Base64: the app by running a script, the page by starting a navigation.
///
/// It raises WPCommunicationBridgeEvents, and LoadEvent::COMPLETE when the page asks for that.
class WPCommunicationManager : public QObject {
    Q_OBJECT

public:
    /// A result that is not null goes back to a page that asked for it.
    using Callback = std::function<QJsonValue(const QJsonArray& arguments)>;

    static constexpr auto PROTOCOL_APP_LINK = "applink:/";
    static constexpr auto PROTOCOL_DOC_LINK = "doclink:/";

    static bool isIPHONE();
    static bool isANDROID();
    static bool isDESKTOP();
    /// The scheme under which the page sends its messages.
    static QString SENDING_PROTOCOL();

    static WPCommunicationManager& getInstance();
    /// Always throws: there is only the one instance.
    WPCommunicationManager();

    /// Shows the page, in place of an earlier one and its callbacks. An address without "http:" or
    /// "https:" names a file in the application's directory.
    void initializeWPCommunicationBridge(const QString& pageAddress, double x = 0, double y = 0,
                                         double width = 0, double height = 0);
    void dispose();

    /// Null while the bridge is not initialised. The three functions below then throw.
    platform::WebView* webpane() const;

    /// Returns at once. `reply` gets the function's result, and replaces the reply of an earlier
    /// call of that function.
    void call(const QString& function, Callback reply = {}, const QJsonArray& arguments = {});
    /// Replaces a callback of the same name. With an owner, it ends when the owner does.
    void addCallback(const QString& name, Callback callback, const QObject* owner = nullptr);
    /// Handles one message of the page. One that cannot be handled is logged and dropped.
    void parseCallBack(const QString& encodedMessage);

    /// Whether a call of that name would now reach a callback of this owner.
    bool hasCallback(const QString& name, const QObject* owner) const;

private:
    struct Registration {
        Callback callback;
        QPointer<const QObject> owner;
    };
    struct OneInstance {};

    explicit WPCommunicationManager(OneInstance);

    void requireInitialised() const;
    void addInternalCallbacks();
    void handleLocationChanging(const QString& address, bool isMainFrame);

    QPointer<platform::WebView> m_webpane;
    QHash<QString, Registration> m_callbacks;
};

} // namespace kit

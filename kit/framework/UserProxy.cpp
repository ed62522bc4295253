#include "kit/framework/UserProxy.h"

#include "kit/framework/Notifications.h"
#include "kit/service/ServiceUtils.h"
#include "kit/service/UserService.h"
#include "kit/util/ConfigUtils.h"
#include "kit/util/PlatformUtil.h"
#include "kit/util/XmlUtils.h"
#include "platform/core/CallLater.h"
#include "platform/device/Runtime.h"

using namespace platform;

namespace kit {

namespace {

/// The moments of an operation at which a level of the busy cursor may come or go.
enum Moment {
    HttpSent = 1 << 0,
    HttpResult = 1 << 1,
    HttpFailed = 1 << 2,
    BridgeSent = 1 << 3,
    BridgeResult = 1 << 4,
    BridgeFailed = 1 << 5,
};

constexpr auto ERROR_MESSAGE = "ErrorMessage";

constexpr auto askForProfileNames = [](auto&& client, const auto& handlers) {
    client.getUserInfo(ServiceUtils::appID(), handlers);
};

} // namespace

struct UserProxy::Reply {
    QString text(const QString& name) const { return XmlUtils::child(root, name).text(); }
    bool isSet(const QString& name) const { return text(name) == "true"; }

    QDomElement root;
    QString profile; ///< The one that the request named.
};

struct UserProxy::Operation {
    void reach(Moment moment) const
    {
        if (!(cursorMoments & moment))
            return;
        if (moment == HttpSent || moment == BridgeSent)
            runtime().busyCursor().show();
        else
            runtime().busyCursor().remove();
    }

    void (UserProxy::*handleReply)(const Reply&);
    const char* failure = nullptr;
    std::optional<CallbackNames> callbacks{};
    int cursorMoments = 0;
    bool signsIn = false;
    /// Whether the reply must be XML. That of a logout or a deletion is not read.
    bool readsReply = true;
};

const UserProxy::Operation UserProxy::LOGIN{
    .handleReply = &UserProxy::handleLogin,
    .failure = Notifications::LOGIN_FAILED,
    .callbacks = CallbackNames{"jsHandleLoginResult", "jsHandleLoginFault"},
    .cursorMoments = BridgeSent | BridgeResult | BridgeFailed,
    .signsIn = true,
};
const UserProxy::Operation UserProxy::GET_USER_INFO{
    .handleReply = &UserProxy::handleUserInfo,
    .failure = Notifications::USERINFO_RETRIEVE_FAILED,
    .callbacks = CallbackNames{"jsHandleGetUserInfoResult", "jsHandleGetUserInfoFault"},
    .cursorMoments = HttpFailed | BridgeResult | BridgeFailed,
};
const UserProxy::Operation UserProxy::INIT_USER_INFO{
    .handleReply = &UserProxy::handleInitialUserInfo,
    .callbacks = CallbackNames{"jsHandleInitUserInfoResult", "jsHandleInitUserInfoFault"},
    .cursorMoments = HttpFailed | BridgeResult | BridgeFailed,
};
const UserProxy::Operation UserProxy::LOGOUT{
    .handleReply = &UserProxy::handleLogout,
    .failure = Notifications::LOGOUT_FAILED,
    .callbacks = CallbackNames{"jsHandleLogoutResult", "jsHandleLogoutFault"},
    .cursorMoments = HttpSent | HttpResult | HttpFailed | BridgeSent | BridgeResult | BridgeFailed,
    .readsReply = false,
};
const UserProxy::Operation UserProxy::DELETE_USER_INFO{
    .handleReply = &UserProxy::handleDeletion,
    .failure = Notifications::USERINFO_DELETE_FAILED,
    .callbacks = ServiceReply::DELETE_USER_INFO,
    .cursorMoments = HttpFailed | BridgeFailed,
    .readsReply = false,
};
const UserProxy::Operation UserProxy::REGISTER{
    .handleReply = &UserProxy::handleRegister,
    .failure = Notifications::REGISTER_FAILED,
    .callbacks = CallbackNames{"jsHandleRegisterResult", "jsHandleRegisterFault"},
    .cursorMoments = HttpResult | HttpFailed | BridgeResult | BridgeFailed,
    .signsIn = true,
};
const UserProxy::Operation UserProxy::PASSWORD_RESET{
    .handleReply = &UserProxy::handlePasswordReset,
    .failure = Notifications::PASSWORD_RESET_FAILED,
    .cursorMoments = HttpFailed,
};

UserProxy::UserProxy()
    : Proxy(NAME)
{
    setData(QVariant::fromValue(&m_user));
}

void UserProxy::login(const QString& userName, const QString& password, const QString& returnNotif)
{
    m_returnNotif = returnNotif;
    request(LOGIN, [&](auto&& client, const auto& handlers) {
        client.login(userName, password, handlers);
    });
}

void UserProxy::logout()
{
    request(LOGOUT, [](auto&& client, const auto& handlers) { client.logout(handlers); });
}

void UserProxy::registerUser(const QString& userName, const QString& password, const QString& email,
                             const std::optional<QDateTime>& dob,
                             const std::optional<QString>& gender, bool newsletter,
                             const QString& returnNotif)
{
    m_returnNotif = returnNotif;
    request(REGISTER, [&](auto&& client, const auto& handlers) {
        client.registerUser(userName, password, email, dob, gender, newsletter, handlers);
    });
}

void UserProxy::passwordReset(const QString& userName, bool secondaryEmail)
{
    request(PASSWORD_RESET, [&](auto&& client, const auto& handlers) {
        client.passwordReset(userName, secondaryEmail, handlers);
    });
}

void UserProxy::getUserInfo()
{
    request(GET_USER_INFO, askForProfileNames);
}

void UserProxy::initUserInfo()
{
    if (ConfigUtils::text("devMode") != "true")
        request(INIT_USER_INFO, askForProfileNames);
}

void UserProxy::deleteUserInfo(const QString& profile)
{
    const auto send = [&](auto&& client, const auto& handlers) {
        client.deleteUserInfo(ServiceUtils::appID(), profile, handlers, ServiceUtils::versionID());
    };
    request(DELETE_USER_INFO, send, profile);
}

void UserProxy::registerUserServiceMobileBridge()
{
    // A new page does not answer the deletions that the one before it was asked.
    if (!ServiceReply::hasCallbacks(*DELETE_USER_INFO.callbacks, lifetime()))
        m_bridgeDeletions.clear();

    for (const Operation* operation :
         {&LOGIN, &GET_USER_INFO, &INIT_USER_INFO, &LOGOUT, &DELETE_USER_INFO, &REGISTER})
        addBridgeCallbacks(*operation);
}

/// Calls `send` with a new client of the kind that serves here, and the operation's handlers for
/// it.
template <typename Send>
void UserProxy::request(const Operation& operation, Send send, const QString& profile)
{
    const bool isMobile = PlatformUtil::isApplicationPlatformMobile();
    if (ConfigUtils::text("service") == SERVICE_LOCAL || (isMobile && !operation.callbacks)) {
        callLater(lifetime(), [this, &operation] { fail(operation, ServiceReply::NO_CLIENT); });
    } else if (isMobile) {
        if (!ServiceReply::hasCallbacks(*operation.callbacks, lifetime()))
            registerUserServiceMobileBridge();
        send(UserServiceMobile(), *operation.callbacks);
        ServiceReply::awaitAnswer(*operation.callbacks, lifetime());
        if (&operation == &DELETE_USER_INFO)
            m_bridgeDeletions.append(profile);
        operation.reach(BridgeSent);
    } else {
        send(UserService(), httpHandlers(operation, profile));
        operation.reach(HttpSent);
    }
}

HttpHandlers UserProxy::httpHandlers(const Operation& operation, const QString& profile)
{
    const auto onResult = [this, &operation, profile](const HttpResponse& response) {
        operation.reach(HttpResult);
        const bool isDeleted = &operation == &DELETE_USER_INFO && response.status == STATUS_SUCCESS;
        if (const auto problem = ServiceReply::checkResult(response); problem && !isDeleted)
            reject(operation, *problem);
        else
            readReply(operation, response.text(), profile);
    };
    const auto onFault = [this, &operation](const HttpFault& fault) {
        operation.reach(HttpFailed);
        fail(operation, fault.detail);
    };
    return {lifetime(), onResult, onFault};
}

void UserProxy::addBridgeCallbacks(const Operation& operation)
{
    const auto takeProfile = [this, &operation] {
        const bool isAwaited = &operation == &DELETE_USER_INFO && !m_bridgeDeletions.isEmpty();
        return isAwaited ? m_bridgeDeletions.takeFirst() : QString();
    };
    const auto onResult = [this, &operation, takeProfile](const QString&, const QString& text) {
        operation.reach(BridgeResult);
        readReply(operation, text, takeProfile());
    };
    const auto onFault = [this, &operation, takeProfile](const QString& text) {
        operation.reach(BridgeFailed);
        takeProfile();
        fail(operation, text);
    };
    ServiceReply::addCallbacks(*operation.callbacks, lifetime(), onResult, onFault);
}

void UserProxy::readReply(const Operation& operation, const QString& text, const QString& profile)
{
    Reply reply{{}, profile};
    try {
        if (operation.readsReply)
            reply.root = XmlUtils::parse(text);
    } catch (const Error& error) {
        reject(operation, error.message());
        return;
    }
    (this->*operation.handleReply)(reply);
}

/// The service has answered, but with nothing that can be used.
void UserProxy::reject(const Operation& operation, const QString& text)
{
    fail(operation, text);
    if (operation.signsIn)
        clearUser();
}

void UserProxy::fail(const Operation& operation, const QString& text)
{
    if (operation.failure)
        sendNotification(operation.failure, text);
}

void UserProxy::handleLogin(const Reply& reply)
{
    handleSignIn(LOGIN, reply, "LoginSuccess", Notifications::LOGIN_COMPLETED);
}

void UserProxy::handleRegister(const Reply& reply)
{
    handleSignIn(REGISTER, reply, "RegistrationSuccess", Notifications::REGISTER_COMPLETED);
}

void UserProxy::handleSignIn(const Operation& operation, const Reply& reply,
                             const QString& successFlag, const QString& completed)
{
    const QString returnNotif = std::exchange(m_returnNotif, {});
    if (!reply.isSet(successFlag)) {
        clearUser();
        fail(operation, reply.text(ERROR_MESSAGE));
        return;
    }

    m_user.setIsLoggedIn(true);
    sendNotification(completed);
    sendNotification(Notifications::USERINFO_RETRIEVE);
    if (!returnNotif.isEmpty())
        sendNotification(returnNotif);
}

void UserProxy::handlePasswordReset(const Reply& reply)
{
    if (reply.isSet("ResetSuccess"))
        sendNotification(Notifications::PASSWORD_RESET_COMPLETED);
    else
        fail(PASSWORD_RESET, reply.text(ERROR_MESSAGE));
}

void UserProxy::handleLogout(const Reply&)
{
    clearUser();
    sendNotification(Notifications::LOGOUT_COMPLETED);
}

void UserProxy::handleUserInfo(const Reply& reply)
{
    QStringList names;
    for (const QDomElement& list : XmlUtils::children(reply.root, "ProfileNames")) {
        for (const QDomElement& name : XmlUtils::children(list, "ProfileName"))
            names.append(name.text());
    }
    profiles()->setItems(names);
    sendNotification(Notifications::USERINFO_RETRIEVED);
}

void UserProxy::handleInitialUserInfo(const Reply& reply)
{
    m_user.setIsLoggedIn(true);
    sendNotification(Notifications::LOGIN_COMPLETED);
    handleUserInfo(reply);
}

void UserProxy::handleDeletion(const Reply& reply)
{
    sendNotification(Notifications::USERINFO_DELETED, reply.profile);
    setProfileID({});
    sendNotification(Notifications::USERINFO_RETRIEVE);
    sendNotification(Notifications::INITIALISE);
}

} // namespace kit

#pragma once

#include "kit/service/ServiceReply.h"
#include "kit/vo/UserVO.h"
#include "platform/mvc/Proxy.h"

#include <QDateTime>

namespace kit {

/// The signed-in user of a calculator app. Each operation asks the user-account service, over the
/// web-view bridge on a mobile platform, and its outcome arrives as one of the kit's notifications.
/// A failure carries its text.
class UserProxy : public platform::Proxy {
public:
    static constexpr auto NAME = "UserProxy";
    static constexpr auto SERVICE_LOCAL = "local";
    static constexpr auto SERVICE_REMOTE = "remote";
    static constexpr int STATUS_SUCCESS = ServiceReply::STATUS_SUCCESS;
    /// The service's authentication cookie, which the HTTP client or the page keeps.
    static constexpr auto COOKIE_NAME = "TKAuthCookie";

    UserProxy();

    UserVO& vo() { return m_user; }
    bool isLoggedIn() const { return m_user.isLoggedIn(); }
    bool isProfileLoaded() const { return m_user.isProfileLoaded(); }
    platform::ListModel<QString>* profiles() const { return m_user.profiles(); }
    bool hasProfile(const QString& name) const { return profiles()->items().contains(name); }
    const QString& profileID() const { return m_user.profileID(); }
    void setProfileID(const QString& profileID) { m_user.setProfileID(profileID); }

    /// `returnNotif` is sent after the next successful login or registration.
    void login(const QString& userName, const QString& password, const QString& returnNotif = {});
    void logout();
    void registerUser(const QString& userName, const QString& password, const QString& email,
                      const std::optional<QDateTime>& dob, const std::optional<QString>& gender,
                      bool newsletter, const QString& returnNotif = {});
    void passwordReset(const QString& userName, bool secondaryEmail);
    /// Fetches the profile names.
    void getUserInfo();
    /// The same for a calculator that starts: success counts as a login, and failure is silent.
    void initUserInfo();
    void deleteUserInfo(const QString& profile);

    /// Throws an Error when the bridge is not initialised.
    void registerUserServiceMobileBridge();

private:
    struct Operation;
    struct Reply;

    static const Operation LOGIN, GET_USER_INFO, INIT_USER_INFO, LOGOUT, DELETE_USER_INFO, REGISTER,
        PASSWORD_RESET;

    template <typename Send>
    void request(const Operation& operation, Send send, const QString& profile = {});
    HttpHandlers httpHandlers(const Operation& operation, const QString& profile);
    void addBridgeCallbacks(const Operation& operation);

    void readReply(const Operation& operation, const QString& text, const QString& profile);
    void reject(const Operation& operation, const QString& text);
    void fail(const Operation& operation, const QString& text);

    void handleLogin(const Reply& reply);
    void handleRegister(const Reply& reply);
    void handleSignIn(const Operation& operation, const Reply& reply, const QString& successFlag,
                      const QString& completed);
    void handlePasswordReset(const Reply& reply);
    void handleLogout(const Reply& reply);
    void handleUserInfo(const Reply& reply);
    void handleInitialUserInfo(const Reply& reply);
    void handleDeletion(const Reply& reply);
    void clearUser() { m_user.clear(); }

    UserVO m_user;
    QString m_returnNotif;
    /// The page's answer does not say which deletion it ends, so they are taken in order.
    QStringList m_bridgeDeletions;
};

} // namespace kit

#pragma once

#include "kit/service/ServiceRequest.h"

#include <QDateTime>

class QJsonObject;

namespace kit {

/// The operations of the user-account service. A client only builds and sends the requests:
/// whatever the service answers is a result, and its reading is the caller's.
template <typename Handlers>
class UserClient {
public:
    virtual ~UserClient() = default;

    void login(const QString& userName, const QString& password, const Handlers& handlers);
    void logout(const Handlers& handlers);
    void registerUser(const QString& userName, const QString& password, const QString& email,
                      const std::optional<QDateTime>& dob, const std::optional<QString>& gender,
                      bool newsletter, const Handlers& handlers);
    void passwordReset(const QString& userName, bool secondaryEmail, const Handlers& handlers);
    void getUserInfo(int appId, const Handlers& handlers);
    void deleteUserInfo(int appId, const QString& profile, const Handlers& handlers,
                        int version = ServiceRequest::NO_VERSION);

private:
    static constexpr auto loginPath = "/Login";
    static constexpr auto registerPath = "/Register";
    static constexpr auto passwordPath = "/PasswordReset";
    static constexpr auto logoutPath = "/Logout";
    static constexpr auto userInfoPath = "/UserInfo/";
    static constexpr auto deleteUserInfoPath = "/DeleteUserInput/";

    virtual QString baseUrl() const = 0;
    virtual void send(const ServiceRequest& request, const Handlers& handlers) = 0;

    void get(const QString& path, const Handlers& handlers);
    void post(const QString& path, const QJsonObject& body, const Handlers& handlers);
};

using IUserService = UserClient<HttpHandlers>;
using IUserServiceMobile = UserClient<CallbackNames>;

/// The user-account service over HTTP, always at the default base.
class UserService final : public IUserService {
    QString baseUrl() const override;
    void send(const ServiceRequest& request, const HttpHandlers& handlers) override;
};

/// The user-account service through the page behind the web-view bridge, at the configured base.
class UserServiceMobile final : public IUserServiceMobile {
    QString baseUrl() const override;
    void send(const ServiceRequest& request, const CallbackNames& callbacks) override;
};

} // namespace kit

#include "kit/service/UserService.h"

#include "kit/service/KitSettings.h"
#include "kit/service/ServiceUtils.h"
#include "platform/text/Json.h"

#include <QJsonObject>

namespace kit {

namespace {
constexpr auto USER_NAME = "UserName";
constexpr auto PASSWORD = "Password";
} // namespace

template <typename Handlers>
void UserClient<Handlers>::login(const QString& userName, const QString& password,
                                 const Handlers& handlers)
{
    post(loginPath, {{USER_NAME, userName}, {PASSWORD, password}}, handlers);
}

template <typename Handlers>
void UserClient<Handlers>::logout(const Handlers& handlers)
{
    get(logoutPath, handlers);
}

template <typename Handlers>
void UserClient<Handlers>::registerUser(const QString& userName, const QString& password,
                                        const QString& email, const std::optional<QDateTime>& dob,
                                        const std::optional<QString>& gender, bool newsletter,
                                        const Handlers& handlers)
{
    QJsonObject body{{USER_NAME, userName},
                     {PASSWORD, password},
                     {"Email", email},
                     {"Newsletter", newsletter ? "1" : "0"}};
    if (dob && dob->isValid())
        body["Dob"] = QString("/Date(%1)/").arg(dob->toMSecsSinceEpoch());
    if (gender)
        body["Gender"] = *gender;
    post(registerPath, body, handlers);
}

template <typename Handlers>
void UserClient<Handlers>::passwordReset(const QString& userName, bool secondaryEmail,
                                         const Handlers& handlers)
{
    post(passwordPath,
         {{USER_NAME, userName}, {"SecondaryEmail", secondaryEmail ? "true" : "false"}}, handlers);
}

template <typename Handlers>
void UserClient<Handlers>::getUserInfo(int appId, const Handlers& handlers)
{
    get(userInfoPath + QString::number(appId), handlers);
}

template <typename Handlers>
void UserClient<Handlers>::deleteUserInfo(int appId, const QString& profile,
                                          const Handlers& handlers, int version)
{
    const QString address =
        ServiceRequest::profileAddress(baseUrl() + deleteUserInfoPath, appId, profile, version);
    send(ServiceRequest::post(address), handlers);
}

template <typename Handlers>
void UserClient<Handlers>::get(const QString& path, const Handlers& handlers)
{
    send(ServiceRequest::get(ServiceUtils::withTimeParameter(baseUrl() + path)), handlers);
}

template <typename Handlers>
void UserClient<Handlers>::post(const QString& path, const QJsonObject& body,
                                const Handlers& handlers)
{
    send(ServiceRequest::post(baseUrl() + path, platform::toJsonText(body)), handlers);
}

template class UserClient<HttpHandlers>;
template class UserClient<CallbackNames>;

QString UserService::baseUrl() const
{
    return KitSettings::defaultBase();
}

void UserService::send(const ServiceRequest& request, const HttpHandlers& handlers)
{
    request.sendOverHttp("application/json", handlers);
}

QString UserServiceMobile::baseUrl() const
{
    return ServiceUtils::configuredBase();
}

void UserServiceMobile::send(const ServiceRequest& request, const CallbackNames& callbacks)
{
    request.sendOverBridge("userService", callbacks);
}

} // namespace kit

#pragma once

#include "kit/service/ServiceRequest.h"

#include <QDomElement>

namespace kit {

struct HTTPConfig;

/// A calculator record's XML forms of both kinds, as they are saved under a profile name.
struct UserInput {
    QDomElement userData;
    QDomElement resultData;
};

/// Where the outcome of a calculate request goes, for as long as the owner lives.
struct CalculateHandlers {
    QObject* owner;
    std::function<void(const QString& answer)> onComplete;
    std::function<void(const QString& error, const QString& answer)> onIoError;
    std::function<void(const QString& error)> onSecurityError;
};

/// What the calculator data service offers both over HTTP and through the web-view bridge.
template <typename Handlers>
class CalculatorDataContract {
public:
    static constexpr int NO_VERSION = ServiceRequest::NO_VERSION;

    virtual ~CalculatorDataContract() = default;

    virtual void getUserData(int appId, const QString& profile, const Handlers& handlers,
                             int version = NO_VERSION) = 0;
    virtual void saveUserData(int appId, const QString& profile, const UserInput& input,
                              const Handlers& handlers, int version = NO_VERSION) = 0;
    virtual void getUserInfo(int appId, const Handlers& handlers) = 0;
    virtual void deleteUserInfo(int appId, const QString& profile, const Handlers& handlers) = 0;
    /// The service has no such request: nothing is sent, and nothing answers.
    virtual void getUserList(int /*appId*/, int, int, const Handlers&) {}
    virtual void saveUserList(int appId, int listType, int actionType, const QString& actionHeader,
                              const QString& actionDescription, const Handlers& handlers) = 0;
    virtual void getAppData(int appId, const Handlers& handlers, int version = NO_VERSION) = 0;
};

/// The calculator data service with handler functions. An HTTP error status is a fault.
class ICalculatorDataService : public CalculatorDataContract<HttpHandlers> {
public:
    virtual void getContentData(int appId, const HttpHandlers& handlers,
                                int version = NO_VERSION) = 0;
    virtual void getCpData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) = 0;
    virtual void getFundData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) = 0;
    virtual void getStaticData(int appId, const HttpHandlers& handlers,
                               int version = NO_VERSION) = 0;
    /// Throws an Error, and sends nothing, when the request cannot be signed.
    virtual void calculate(const HTTPConfig& request, const CalculateHandlers& handlers) = 0;
};

/// The calculator data service with the names of bridge callbacks.
using ICalculatorDataServiceMobile = CalculatorDataContract<CallbackNames>;

} // namespace kit

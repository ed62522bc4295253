#pragma once

#include "kit/interfaces/ICalculatorDataService.h"

namespace kit {

/// The requests for a user's saved input and action list, which both calculator clients share.
template <typename Contract, typename Handlers>
class CalculatorClient : public Contract {
public:
    using Contract::NO_VERSION;

    void getUserData(int appId, const QString& profile, const Handlers& handlers,
                     int version = NO_VERSION) override;
    void saveUserData(int appId, const QString& profile, const UserInput& input,
                      const Handlers& handlers, int version = NO_VERSION) override;
    void getUserInfo(int appId, const Handlers& handlers) override;
    void deleteUserInfo(int appId, const QString& profile, const Handlers& handlers) override;
    void saveUserList(int appId, int listType, int actionType, const QString& actionHeader,
                      const QString& actionDescription, const Handlers& handlers) override;

protected:
    /// Lets the configured "baseURL" replace this object's base, in a client that reads it.
    virtual void readBaseURL() {}
    virtual QString base() const;
    virtual QString userInputBody(const UserInput& input) const;
    /// Adds the time parameter and sends.
    void send(ServiceRequest request, const Handlers& handlers);

private:
    virtual void transmit(const ServiceRequest& request, const Handlers& handlers) = 0;

    QString userInputAddress(int appId, const QString& profile, int version);
};

} // namespace kit

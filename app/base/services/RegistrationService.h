#pragma once

#include "app/base/services/OstrelServiceBase.h"

namespace app {

class RegistrationVO;

/// Registers this device with the firm as an employee's.
class IRegistrationService {
public:
    virtual ~IRegistrationService() = default;

    virtual void registerDevice(const RegistrationVO& vo, ResultHandler onResult,
                                FaultHandler onFault) = 0;
};

/// The client of the device-registration web service.
class RegistrationService final : public OstrelServiceBase, public IRegistrationService {
public:
    static constexpr auto SERVICE_PATH = "/rux/WebServices/MobileRegistrationService.svc";
    static constexpr auto OPERATION = "/RegisterDevice";

    using OstrelServiceBase::OstrelServiceBase;

    void registerDevice(const RegistrationVO& vo, ResultHandler onResult,
                        FaultHandler onFault) override;
};

} // namespace app

#pragma once

#include "kit/framework/CalculatorProxy.h"

namespace platform {
struct HttpFault;
struct HttpResponse;
} // namespace platform

namespace app {

class RegistrationVO;

/// The device's registration with the firm: sends the request, judges the reply and keeps the
/// record between runs.
///
/// The employee's data are retained only where a later re-registration needs them: for the test
/// employee, and while push notifications are off.
class RegistrationProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "RegistrationProxy";
    static constexpr auto REGISTRATION_FAIL_MESSAGE =
        "The information you entered does not match our records. Select Help if the error "
        "persists.";

    RegistrationProxy();

    void registerDevice(const RegistrationVO& vo);

    /// A missing or unusable record leaves the device unregistered, without a word.
    void loadInitialValues();
    void saveRegistration() const;

    bool isFirstRun() const { return m_record.registrationId.isEmpty(); }
    /// Forgets the registration for this run. The file stays as it is.
    void resetIsFirstRun();

    const QString& registrationId() const { return m_record.registrationId; }
    void setRegistrationId(const QString& id) { m_record.registrationId = id; }

    const QString& employeeId() const { return m_record.employeeId; }
    void setEmployeeId(const QString& id) { m_record.employeeId = id; }

    int monthOfBirth() const { return m_record.monthOfBirth; }
    int yearOfBirth() const { return m_record.yearOfBirth; }
    const QString& zipCode() const { return m_record.zipCode; }

    /// Whether push notifications were on at the last request.
    bool isEnabled() const { return m_record.isEnabled; }
    void setIsEnabled(bool enabled) { m_record.isEnabled = enabled; }

    bool hasRequestedPermissionsOnce() const { return m_record.hasRequestedPermissionsOnce; }
    void setHasRequestedPermissionsOnce(bool once) { m_record.hasRequestedPermissionsOnce = once; }

    bool hasDisplayedWelcomeMsg() const { return m_record.hasDisplayedWelcomeMsg; }
    bool isTestUser() const { return m_isTestUser; }

    /// In developer mode a registration that fails is accepted all the same.
    bool isEnvironmentDev() const { return m_isEnvironmentDev; }
    void setIsEnvironmentDev(bool dev) { m_isEnvironmentDev = dev; }

private:
    static constexpr int NOT_RETAINED = -1;

    struct Record {
        QString employeeId;
        QString registrationId;
        bool isEnabled = true;
        int monthOfBirth = NOT_RETAINED;
        int yearOfBirth = NOT_RETAINED;
        QString zipCode;
        bool hasRequestedPermissionsOnce = false;
        bool hasDisplayedWelcomeMsg = false;
    };

    static Record readRecord();

    void handleReply(const platform::HttpResponse& response);
    void handleFault(const platform::HttpFault& fault);
    void warnOfFailure() const;
    void accept();
    void welcomeOnce();

    Record m_record;
    QString m_pendingRegistrationId;
    QString m_pendingEmployeeId;
    bool m_isTestUser = false;
    bool m_isEnvironmentDev = false;
};

} // namespace app

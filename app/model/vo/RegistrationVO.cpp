/*
 * Fills in a registration request field by field and derives its security key from the fields.
 * Each setter reports through the same signal, which is also the one that SecurityKey names, so a
 * bound key follows its parts.
 */
#include "app/model/vo/RegistrationVO.h"

#include "app/base/services/SecurityKey.h"
#include "platform/core/Tracked.h"

namespace app {

void RegistrationVO::setRegistrationID(const QString& id)
{
    platform::updateAndNotify(this, m_registrationID, id, &RegistrationVO::changed);
}

void RegistrationVO::setEmployeeID(const QString& id)
{
    platform::updateAndNotify(this, m_employeeID, id, &RegistrationVO::changed);
}

void RegistrationVO::setMonthOfBirth(int month)
{
    platform::updateAndNotify(this, m_monthOfBirth, month, &RegistrationVO::changed);
}

void RegistrationVO::setYearOfBirth(int year)
{
    platform::updateAndNotify(this, m_yearOfBirth, year, &RegistrationVO::changed);
}

void RegistrationVO::setPlatform(const QString& name)
{
    platform::updateAndNotify(this, m_platform, name, &RegistrationVO::changed);
}

void RegistrationVO::setZipCode(const QString& zipCode)
{
    platform::updateAndNotify(this, m_zipCode, zipCode, &RegistrationVO::changed);
}

void RegistrationVO::setIsEnabled(bool enabled)
{
    platform::updateAndNotify(this, m_isEnabled, enabled, &RegistrationVO::changed);
}

void RegistrationVO::setHasRequestedPermissionsOnce(bool requested)
{
    platform::updateAndNotify(this, m_hasRequestedPermissionsOnce, requested,
                              &RegistrationVO::changed);
}

QString RegistrationVO::securityKey() const
{
    // The order of the parts and their plain form decide the key. Numbers are not padded: month 7
    // and year 1980 enter as "71980". Neither isEnabled nor hasRequestedPermissionsOnce takes
    // part, so changing them leaves the key's input as it was.
    return securityKeyFor(m_registrationID + m_employeeID + QString::number(m_monthOfBirth)
                          + QString::number(m_yearOfBirth) + m_zipCode + m_platform);
}

} // namespace app

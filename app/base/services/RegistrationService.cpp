/*
 * Copies a registration record into a JSON request and posts it through the base class, which
 * delivers the answer to one of the two handlers.
 */
#include "app/base/services/RegistrationService.h"

#include "app/model/vo/RegistrationVO.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace app {

void RegistrationService::registerDevice(const RegistrationVO& vo, ResultHandler onResult,
                                         FaultHandler onFault)
{
    // The security key comes from the record and is not computed here. The names are spelled for
    // this service: "RegistrationID" here, but "RegistrationId" in the message request.
    const QJsonObject request{
        {"RegistrationID", vo.registrationID()},
        {"EmployeeID", vo.employeeID()},
        {"MonthOfBirth", vo.monthOfBirth()},
        {"YearOfBirth", vo.yearOfBirth()},
        {"Platform", vo.platform()},
        {"ZipCode", vo.zipCode()},
        {"isEnabled", vo.isEnabled()},
        {"hasRequestedPermissionsOnce", vo.hasRequestedPermissionsOnce()},
        {"SecurityKey", vo.securityKey()},
    };
    httpPost(operationUrl(SERVICE_PATH, OPERATION),
             QJsonDocument(request).toJson(QJsonDocument::Compact), std::move(onResult),
             std::move(onFault));
}

} // namespace app

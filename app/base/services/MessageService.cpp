/*
 * Builds the signed JSON request for new messages and posts it through the base class, which
 * delivers the answer to one of the two handlers.
 */
#include "app/base/services/MessageService.h"

#include "app/base/services/SecurityKey.h"
#include "app/base/utils/MessageTime.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace app {

void MessageService::getNewMessages(const QString& registrationId, const QDateTime& lastGetTime,
                                    ResultHandler onResult, FaultHandler onFault)
{
    // Converted once, because the text that is signed must be the very text that is sent.
    const QString lastMessageTime = MessageTime::toText(lastGetTime);
    const QJsonObject request{
        {"RegistrationId", registrationId},
        {"LastMessageTime", lastMessageTime},
        {"SecurityKey", securityKeyFor(registrationId + lastMessageTime)},
    };
    httpPost(operationUrl(SERVICE_PATH, OPERATION),
             QJsonDocument(request).toJson(QJsonDocument::Compact), std::move(onResult),
             std::move(onFault));
}

} // namespace app

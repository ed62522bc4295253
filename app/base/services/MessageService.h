#pragma once

#include "app/base/services/OstrelServiceBase.h"

class QDateTime;

namespace app {

/// Asks the firm for a device's messages that are newer than a given time.
class IMessageService {
public:
    virtual ~IMessageService() = default;

    virtual void getNewMessages(const QString& registrationId, const QDateTime& lastGetTime,
                                ResultHandler onResult, FaultHandler onFault) = 0;
};

/// The client of the notification web service.
class MessageService final : public OstrelServiceBase, public IMessageService {
public:
    static constexpr auto SERVICE_PATH = "/rux/WebServices/MobileNotificationService.svc";
    static constexpr auto OPERATION = "/GetNotifications";

    using OstrelServiceBase::OstrelServiceBase;

    void getNewMessages(const QString& registrationId, const QDateTime& lastGetTime,
                        ResultHandler onResult, FaultHandler onFault) override;
};

} // namespace app

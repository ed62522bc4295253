/*
 * Answers a service fault with two notifications: the warning to show, then the closing of the
 * message status. The text depends on who is using the app first, and on the kind of fault second.
 */
#include "app/controller/model/ServiceFailedCommand.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/utils/AppSettings.h"
#include "app/base/utils/Bundles.h"
#include "app/model/MessageProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/ServiceErrorVO.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/device/Runtime.h"

namespace app {

void ServiceFailedCommand::execute(const platform::Notification& notification)
{
    const QString text = warningFor(notification.body.value<ServiceErrorVO>());
    sendNotification(ApplicationNotifs::SHOW_WARNING_POPUP,
                     kit::NameValuePairVO(ApplicationNotifs::GET_NEW_MESSAGES_FAIL, text));
    sendNotification(ApplicationNotifs::GET_NEWMESSAGE_STATUS_CLOSE);
}

QString ServiceFailedCommand::warningFor(const ServiceErrorVO& error) const
{
    // The fault's errorLocale is the key of its text in the bundle. It is looked up first because
    // two of the three outcomes use it.
    const QString text =
        platform::runtime().resources().getString(Bundles::HELP_CONTENTS, error.errorLocale);

    const AppSettings& settings = AppSettings::current();
    // In production the proxy is asked whether this is the test user. In an environment that is
    // neither, the detail stays hidden even from that user.
    if (settings.isDev()
        || (settings.env == AppSettings::ENV_PROD && proxy<RegistrationProxy>().isTestUser()))
        return text + "\n\n" + error.faultDetail;

    // These two kinds of fault keep their own text. Any other fault gets the general fetch
    // message.
    if (error.errorLocale == ServiceErrorVO::REGISTRATION_ISSUE
        || error.faultDetail.contains(platform::HttpFault::STREAM_ERROR_MARK))
        return text;
    return MessageProxy::FETCH_FAIL_MESSAGE;
}

} // namespace app

/*
 * Takes the registration form through submission: the form's data are completed with a token and
 * sent as REGISTER_WITH_RUX, and the answer ends the busy state. Outside dev mode, submitting only
 * asks for a token; the actual request follows when one of the two
 * NOTIFICATION_SERVICES_REGISTERED notifications brings it.
 */
#include "app/view/RegistrationMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/RegistrationVO.h"
#include "app/shell/OstrelVelder.h"
#include "kit/event/ActionEvent.h"
#include "kit/util/PlatformUtil.h"
#include "kit/vo/NameValuePairVO.h"

namespace app {

namespace {
using Notifs = ApplicationNotifs;
}

RegistrationMediator::RegistrationMediator(RegistrationView& view)
    : ViewMediator(NAME, view)
{
}

QStringList RegistrationMediator::listNotificationInterests() const
{
    return {Notifs::NOTIFICATION_SERVICES_REGISTERED,
            Notifs::NOTIFICATION_SERVICES_REGISTERED_NOTIF_OFF,
            Notifs::NOTIFICATION_SERVICES_REGISTRATION_FAILD, Notifs::REGISTERED_DEVICE};
}

void RegistrationMediator::handleNotification(const platform::Notification& notification)
{
    const QString& name = notification.name;
    if (name == Notifs::NOTIFICATION_SERVICES_REGISTERED) {
        acceptToken(notification.body.toString(), true);
    } else if (name == Notifs::NOTIFICATION_SERVICES_REGISTERED_NOTIF_OFF) {
        acceptToken(notification.body.toString(), false);
    } else {
        // Left over are the failed registration and REGISTERED_DEVICE. Both end the wait, but only
        // the second shows the confirmation.
        sendNotification(Notifs::SHOW_BUSY_INDICATOR, false);
        if (name == Notifs::REGISTERED_DEVICE)
            view().showRegistrationConfirmation();
    }
}

void RegistrationMediator::setUp()
{
    listen(&view(), kit::ActionEvent::DO_ACTION, &RegistrationMediator::onAction);
}

void RegistrationMediator::onAction(kit::ActionEvent& event)
{
    if (event.action == RegistrationView::SUBMIT_REGISTRATION) {
        submit();
    } else if (event.action == RegistrationView::REGISTERED_DEVICE_CONFIRMED) {
        sendNotification(Notifs::REGISTERED_DEVICE_CONFIRMED);
    } else if (event.action == RegistrationView::HELP_CLICKED) {
        navigate(Actions::GOTO_HELP);
    } else if (event.action == RegistrationView::SHOW_REGISTRATION_WARNING) {
        // The text goes in the pair's value, where warningIn in OstrelApplicationMediator looks
        // for it.
        sendNotification(Notifs::SHOW_WARNING_POPUP,
                         kit::NameValuePairVO(Notifs::SHOW_WARNING_POPUP, event.value));
    }
}

void RegistrationMediator::submit()
{
    const bool isDevMode = view().isDevMode();
    // Set before either path, so the environment is settled when the request goes out.
    proxy<RegistrationProxy>().setIsEnvironmentDev(isDevMode);
    // The dev path takes its token from the view and leaves the enabled flag as it stands.
    if (isDevMode)
        registerDevice(view().deviceToken());
    else
        sendNotification(Notifs::REGISTER_WITH_NOTIFICATION_SERVICE);
}

void RegistrationMediator::acceptToken(const QString& token, bool isPushEnabled)
{
    // Has to precede registerDevice, which sends this same vo by pointer.
    view().vo().setIsEnabled(isPushEnabled);
    view().showDeviceToken(token);
    registerDevice(token);
}

void RegistrationMediator::registerDevice(const QString& token)
{
    // A reference, so the token and platform are written into the view's own vo beside what it
    // already holds.
    RegistrationVO& request = view().vo();
    request.setRegistrationID(token);
    request.setPlatform(kit::PlatformUtil::getDeviceOS() + OstrelVelder::instance().deviceType());
    sendNotification(Notifs::REGISTER_WITH_RUX, &request);
}

} // namespace app

/*
 * Gets a push token for the device and passes it on, or passes on a placeholder when none can be
 * had. The service's signals are connected at the start, and a request made later is answered
 * through them. Two fields tie request and answer together: one remembers whom the token is for,
 * the other whether the busy indicator is waiting for it. A failed request ends in a warning,
 * whether the error was thrown or signalled.
 */
#include "app/view/ApplicationMediator.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/RegistrationProxy.h"
#include "app/shell/OstrelVelder.h"
#include "platform/device/Badge.h"
#include "platform/device/Runtime.h"
#include "platform/net/PushService.h"

using platform::PushService;

namespace app {

namespace {

// The "**" in a placeholder is how a stored registration is known to lack a real token.
constexpr auto TOKEN_NEVER_ASKED = "** Not Registered Yet With APNS **";
constexpr auto TOKEN_SWITCHED_OFF = "**Edx Nkxuxumocb Lxk Albn XWJ**";

constexpr auto NOTE_DISABLED =
    "Push notifications are currently disabled for this app so you won't be alerted when new "
    "messages arrive. You can enable push notifications in your device Settings.";
constexpr auto NOTE_NOT_SUPPORTED =
    "Push notifications are not supported by the app on this device so you won't be alerted when "
    "new messages arrive. You can check for new messages anytime within the app.";

PushService& push()
{
    return platform::runtime().push();
}

} // namespace

ApplicationMediator::ApplicationMediator(OstrelVelder& application)
    : OstrelApplicationMediator(application)
{
    m_isDevice = true;
}

void ApplicationMediator::focusBadgeCountHandler()
{
    showUnreadCount();
}

void ApplicationMediator::initializeNotifService()
{
    // The app works without push notifications, so a failure here must not end the start.
    platform::guarded([] { push().initialise(); });

    // Each connection has lifetime() as its context object, so Qt drops it when that object is
    // destroyed, and the lambda is not called after that.
    QObject::connect(&push(), &PushService::notificationReceived, lifetime(),
                     [this] { announceNewMessage(); });
    QObject::connect(&push(), &PushService::errorOccurred, lifetime(),
                     [this] { handleStreamError(); });
    QObject::connect(&push(), &PushService::registered, lifetime(),
                     [this](const QString& token) { handleToken(token); });
    QObject::connect(&push(), &PushService::registrationFailed, lifetime(),
                     [this](const QString& reason) { handleRegistrationFailure(reason); });

    const auto& stored = proxy<RegistrationProxy>();
    const bool isEmployeeStored = !stored.employeeId().isEmpty();
    // The stored registration says that push is off while the device now has it on, so the user
    // has switched it on in between.
    const bool isSwitchedOnSince =
        !stored.isEnabled() && push().isEnabled() && push().isSupported();
    // With an employee stored, push that has come on leads to a silent new registration, and push
    // that is still off leads to nothing. The note is for a user with push off and no employee
    // stored.
    if (isSwitchedOnSince && isEmployeeStored)
        registerForPush(true);
    else if (!push().isEnabled() && !isEmployeeStored)
        openNote(NOTE_DISABLED);
}

void ApplicationMediator::updateUnreadMsgCount(int count)
{
    platform::runtime().badge().setNumber(count);
}

void ApplicationMediator::registerWithActualNotifService()
{
    // Support is tested first, because a device without it gets its own note and placeholder
    // whatever its settings say.
    if (!push().isSupported()) {
        openNote(NOTE_NOT_SUPPORTED);
        registerWithoutPush(TOKEN_NOT_SUPPORTED);
    } else if (!push().isEnabled()) {
        // registerForPush() sets this flag, so it tells a device that was asked before and is off
        // now from one that was never asked.
        const bool hasAsked = proxy<RegistrationProxy>().hasRequestedPermissionsOnce();
        registerWithoutPush(hasAsked ? TOKEN_SWITCHED_OFF : TOKEN_NEVER_ASKED);
    } else {
        registerForPush(false);
    }
}

void ApplicationMediator::registerForPush(bool atStartup)
{
    auto& registration = proxy<RegistrationProxy>();
    // Saved before the request goes out, so that the asking is remembered even if no answer comes.
    registration.setHasRequestedPermissionsOnce(true);
    registration.saveRegistration();

    // These must be set before the call, since the handlers of its answer rely on them.
    m_tokenUse = atStartup ? TokenUse::StoredEmployee : TokenUse::Form;
    m_isAwaitingToken = true;
    setBusy(true);
    try {
        push().registerDevice(viewComp().gcmProjectId());
    } catch (const platform::Error& error) {
        // An error thrown at once takes the path of one signalled later, so the busy indicator
        // comes down either way.
        handleRegistrationFailure(error.message());
    }
}

void ApplicationMediator::handleToken(const QString& token)
{
    // A token that comes before this object has asked for one is dropped. The use is kept after an
    // answer, so a further token goes the same way as the last.
    if (m_tokenUse == TokenUse::None)
        return;
    m_isAwaitingToken = false;
    setBusy(false);
    if (m_tokenUse == TokenUse::StoredEmployee)
        registerWithRux(token, true);
    else
        sendNotification(ApplicationNotifs::NOTIFICATION_SERVICES_REGISTERED, token);
}

void ApplicationMediator::handleRegistrationFailure(const QString& reason)
{
    m_isAwaitingToken = false;
    setBusy(false);
    warn("There was a problem registering the app: " + reason);
}

/// A broken stream is routine, and the busy indicator may be another's, such as a registration's.
void ApplicationMediator::handleStreamError()
{
    // The exchange clears the flag as it reads it, so a second error in a row leaves the indicator
    // alone.
    if (std::exchange(m_isAwaitingToken, false))
        setBusy(false);
}

void ApplicationMediator::openNote(const QString& message) const
{
    // The close button is hidden, so the note is dismissed with the cancel button, here labelled
    // Ok.
    viewComp().openAlert("whatever", message, "Please Note", true, "Ok");
}

void ApplicationMediator::setBusy(bool isBusy) const
{
    sendNotification(ApplicationNotifs::SHOW_BUSY_INDICATOR, isBusy);
}

} // namespace app

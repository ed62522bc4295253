/*
 * Connects the application object to the notification system in both directions. Events caught in
 * onRegister become notifications or state machine actions, and the notifications listed in
 * reactions() become alerts, the busy indicator, console traces and screen changes. The current
 * state, read afresh from NavigationProxy, decides what a back tap or a closed alert means. The
 * empty virtual hooks and m_isDevice are where a derived class adds push; without it, registration
 * goes on with a placeholder token.
 */
#include "app/view/OstrelApplicationMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/base/constants/States.h"
#include "app/base/constants/TestingConstants.h"
#include "app/model/MessageProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/RegistrationVO.h"
#include "app/shell/OstrelVelder.h"
#include "kit/event/ActionEvent.h"
#include "kit/event/GlobalLumenoEvent.h"
#include "kit/event/NavigationEvent.h"
#include "kit/framework/Notifications.h"
#include "kit/helper/FocusTracer.h"
#include "kit/ui/mobile/MobileBaseView.h"
#include "kit/util/PlatformUtil.h"
#include "platform/mvc/StateMachine.h"
#include "platform/text/Conversions.h"

using kit::NameValuePairVO;
using platform::Notification;

namespace app {

namespace {

using Self = OstrelApplicationMediator;
using Notifs = ApplicationNotifs;

/// The machine knows no way back. From these states, if they were entered so, this action is one.
struct WayBack {
    const char* state;
    const char* statePrevious;
    const char* action;
};

constexpr WayBack WAYS_BACK[] = {
    {States::MESSAGE, States::HOME, Actions::GOTO_HOME},
    {States::HELP, States::HOME, Actions::GOTO_HOME},
    {States::HELP_DETAILS, States::HELP, Actions::GOTO_HELP},
    {States::BENEFIT_PROVIDERS_DETAIL, States::BENEFIT_PROVIDERS, Actions::GOTO_BENEFIT_PROVIDERS},
};

QString backActionFor(const NavigationVO& navigation)
{
    // Both states must match. HELP_DETAILS entered from HELP gives GOTO_HELP, but entered from
    // HOME it matches no row, so BACK itself goes to the machine.
    for (const WayBack& way : WAYS_BACK) {
        if (navigation.state() == way.state && navigation.statePrevious() == way.statePrevious)
            return way.action;
    }
    return Actions::BACK;
}

/// The test actions that come down to one notification.
const QHash<QString, Notification>& testNotifications()
{
    // Each request is stored as name, body and type; runTestAction passes on only the first two,
    // so a type entered here would be lost.
    static const QHash<QString, Notification> notifications{
        {TestingConstants::RESET_MARKET, {Notifs::UPDATE_MARKET, "-1", {}}},
        {TestingConstants::RESET_RETIREMENT_OPTION, {Notifs::UPDATE_RETIREMENT_GROUP, "-1", {}}},
        {TestingConstants::REFRESH_MESSAGES_LIST,
         {TestingConstants::REFRESH_MESSAGES_LIST, {}, {}}},
        {TestingConstants::SELECT_MARKET_CALIFORNIA_SAN_JOSE, {Notifs::UPDATE_MARKET, "3", {}}},
        {TestingConstants::SELECT_MARKET_CALIFORNIA_RIVERSIDE, {Notifs::UPDATE_MARKET, "2", {}}},
    };
    return notifications;
}

QString describe(const RegistrationProxy& registration)
{
    // The multi-argument arg() fills these places in one pass, so a percent sign inside a stored
    // id is not taken for another placeholder.
    return QString("isEnabled: %1\nregistrationId: %2\nemployeeId: %3\nmonthOfBirth: %4\n"
                   "yearOfBirth: %5\nzipCode: %6")
        .arg(platform::toText(registration.isEnabled()), registration.registrationId(),
             registration.employeeId(), QString::number(registration.monthOfBirth()),
             QString::number(registration.yearOfBirth()), registration.zipCode());
}

QString warningIn(const QVariant& body)
{
    // RegistrationMediator wraps its text in a NameValuePairVO, and the text is taken from there
    // even if it is empty. A body of another type, or none, gets the general sentence below.
    if (body.canConvert<NameValuePairVO>())
        return body.value<NameValuePairVO>().value.toString();
    return "Please complete all required fields";
}

} // namespace

OstrelApplicationMediator::OstrelApplicationMediator(OstrelVelder& application)
    : Mediator(NAME, &application)
{
}

// One table gives both the interests and the handlers, so a new entry is subscribed to and handled
// at once. The lambdas capture nothing and get the mediator as an argument, because the static
// table is built once and shared between instances.
const QHash<QString, Self::Reaction>& OstrelApplicationMediator::reactions()
{
    using Heard = const Notification&;
    static const QHash<QString, Reaction> reactions{
        {Notifs::DELETED_MESSAGE, [](Self& self, Heard) { self.leaveDeletedMessage(); }},
        {Notifs::SHOW_DELETE_POPUP, [](Self& self, Heard) { self.askBeforeDeleting(); }},
        {Notifs::SHOW_WARNING_POPUP,
         [](Self& self, Heard heard) { self.warn(warningIn(heard.body)); }},
        {Notifs::SHOW_WARNING_POPUP_NOBENEFITTYPES,
         [](Self& self, Heard heard) {
             self.viewComp().openWarning(heard.name, "No benefits providers available.",
                                         OstrelVelder::TITLE);
         }},
        {platform::StateMachine::CHANGED,
         [](Self& self, Heard heard) { self.handleStateChanged(heard.type); }},
        {Notifs::SHOW_BUSY_INDICATOR,
         [](Self& self, Heard heard) {
             self.viewComp().showBusyIndicator(heard.body.toBool(), true);
         }},
        {Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
         [](Self& self, Heard heard) { self.updateUnreadMsgCount(heard.body.toInt()); }},
        {Notifs::REGISTER_WITH_NOTIFICATION_SERVICE,
         [](Self& self, Heard) { self.registerWithNotifService(); }},
        {Notifs::REGISTERED_DEVICE, [](Self& self, Heard) { self.showUnreadCount(); }},
        {TestingConstants::TRACE,
         [](Self& self, Heard heard) {
             self.viewComp().traceToTestConsole(heard.body.toString());
         }},
    };
    return reactions;
}

QStringList OstrelApplicationMediator::listNotificationInterests() const
{
    return reactions().keys();
}

void OstrelApplicationMediator::handleNotification(const Notification& notification)
{
    // An unlisted name yields an empty std::function, which tests false, so it is skipped; calling
    // an empty one would throw.
    if (const Reaction react = reactions().value(notification.name))
        react(*this, notification);
}

// There must already be an active view when this runs, since its home part is handed over first.
void OstrelApplicationMediator::onRegister()
{
    // The home screen asked for its mediator before anybody listened.
    sendNotification(kit::Notifications::REGISTER_VIEW_MEDIATOR,
                     viewComp().getActiveView()->skinPart("homeView"));

    QObject* application = viewComponent();
    listen(application, kit::GlobalLumenoEvent::REGISTER_MEDIATOR, &Self::webViewPartAdded_Handler);
    listen(application, platform::View::REMOVED, &Self::viewRemoved_Handler);
    listen(application, kit::NavigationEvent::NAVIGATE, &Self::viewCompNavigate_Handler);
    listen(application, kit::ActionEvent::DO_ACTION, &Self::viewComp_doActionHandler);
    listen(application, OstrelVelder::HOME_VIEW_SHOWN, &Self::homeViewShownHandler);
    listen(application, kit::FocusTracer::APPLICATION_FOCUSED_IN, &Self::focusBadgeCountHandler);
    listen(application, kit::FocusTracer::APPLICATION_FOCUSED_OUT, &Self::focusBadgeCountHandler);

    // Comes last, so that an override starts its service with the listeners already in place.
    // Virtual dispatch reaches the override here, as it would not from this class's constructor.
    initializeNotifService();
}

OstrelVelder& OstrelApplicationMediator::viewComp() const
{
    // The constructor accepts only an OstrelVelder, which is what makes this unchecked downcast
    // from QObject valid.
    return *static_cast<OstrelVelder*>(viewComponent());
}

void OstrelApplicationMediator::homeViewShownHandler()
{
    sendNotification(Notifs::TRANSITIONED_HOME);
}

void OstrelApplicationMediator::registerWithNotifService()
{
    // m_isDevice starts false, so unless a derived class sets it, the placeholder goes out as
    // NOTIFICATION_SERVICES_REGISTERED_NOTIF_OFF. RegistrationMediator then registers with push
    // disabled instead of waiting for a token.
    if (m_isDevice)
        registerWithActualNotifService();
    else
        registerWithoutPush(TOKEN_NOT_SUPPORTED);
}

void OstrelApplicationMediator::registerWithRux(const QString& deviceToken, bool isEnabled)
{
    // The employee's data come from the stored registration, not from the form as in
    // RegistrationMediator::registerDevice; only the token and the enabled flag are new.
    const auto& stored = proxy<RegistrationProxy>();
    RegistrationVO request;
    request.setEmployeeID(stored.employeeId());
    request.setMonthOfBirth(stored.monthOfBirth());
    request.setYearOfBirth(stored.yearOfBirth());
    request.setZipCode(stored.zipCode());
    request.setRegistrationID(deviceToken);
    request.setIsEnabled(isEnabled);
    request.setPlatform(kit::PlatformUtil::getDeviceOS() + viewComp().deviceType());
    // The body is a pointer to a local object, so receivers must take what they need before this
    // function returns.
    sendNotification(Notifs::REGISTER_WITH_RUX, &request);
}

void OstrelApplicationMediator::webViewPartAdded_Handler(kit::GlobalLumenoEvent& event)
{
    sendNotification(kit::Notifications::REGISTER_VIEW_MEDIATOR, event.viewCreated.data());
}

void OstrelApplicationMediator::viewRemoved_Handler(platform::Event& event)
{
    // The listener sits on the application, so the target may be a small part of a screen.
    // qobject_cast gives null for it, and just the MobileBaseView targets lose their mediator.
    if (qobject_cast<kit::MobileBaseView*>(event.target()))
        sendNotification(kit::Notifications::REMOVE_VIEW_MEDIATOR, event.target());
}

void OstrelApplicationMediator::viewCompNavigate_Handler(kit::NavigationEvent& event)
{
    const bool isBack = event.action == Actions::BACK;
    navigate(isBack ? backActionFor(proxy<NavigationProxy>().vo()) : event.action);
}

void OstrelApplicationMediator::handleStateChanged(const QString& state)
{
    viewComp().showMappedFSMView(state);
}

void OstrelApplicationMediator::registerWithoutPush(const QString& placeholder)
{
    if (m_deviceTokenNotifOff.isEmpty())
        m_deviceTokenNotifOff = placeholder;
    sendNotification(Notifs::NOTIFICATION_SERVICES_REGISTERED_NOTIF_OFF, m_deviceTokenNotifOff);
}

void OstrelApplicationMediator::announceNewMessage()
{
    sendNotification(Notifs::GET_NEW_MESSAGES);
    if (viewComp().focusTracer().isApplicationInForeground())
        openNewMessageAlert();
}

void OstrelApplicationMediator::showUnreadCount()
{
    updateUnreadMsgCount(proxy<MessageProxy>().getUnreadmessageCount());
}

void OstrelApplicationMediator::warn(const QString& message) const
{
    viewComp().openWarning(OstrelVelder::SHOW_REGISTRATION_WARNING, message, OstrelVelder::TITLE);
}

void OstrelApplicationMediator::viewComp_doActionHandler(kit::ActionEvent& event)
{
    // The action decides what the value holds: the alert's action text for a closed or cancelled
    // alert, a NameValuePairVO for a test.
    if (event.action == OstrelVelder::CLOSE_ALERT)
        handleAlertClosed(event.value.toString());
    else if (event.action == OstrelVelder::CANCEL_ALERT)
        handleAlertCancelled(event.value.toString());
    else if (event.action == GoogleAnalyticConstants::INFORMATION_SHOWN)
        sendNotification(Notifs::SET_GOOGLE_ANALYTICS, GoogleAnalyticConstants::INFORMATION.name());
    else if (event.action == TestingConstants::TEST)
        runTestAction(event.value.value<NameValuePairVO>());
}

void OstrelApplicationMediator::handleAlertClosed(const QString& alertAction)
{
    // The state at closing time, not at opening time, picks the deletion: on MESSAGE the pair is
    // named DELETE_MESSAGE_FROM_MESSAGE, on HOME DELETE_MESSAGE_FROM_EDIT.
    static const QHash<QString, QString> deletions{
        {States::MESSAGE, Notifs::DELETE_MESSAGE_FROM_MESSAGE},
        {States::HOME, Notifs::DELETE_MESSAGE_FROM_EDIT},
    };

    sendNotification(Notifs::GET_NEWMESSAGE_STATUS_CLOSE_BRUTEFORCE);
    if (alertAction == OstrelVelder::NEW_MESSAGE_ALERT) {
        navigate(Actions::GOTO_HOME);
    } else {
        sendNotification(Notifs::UPDATE_MESSAGE,
                         NameValuePairVO(deletions.value(currentState()), alertAction));
    }
}

void OstrelApplicationMediator::handleAlertCancelled(const QString& alertAction)
{
    // Cancelling the new-message alert sends nothing at all, whereas closing it sends the status
    // notification and goes home.
    if (alertAction == OstrelVelder::NEW_MESSAGE_ALERT)
        return;
    sendNotification(Notifs::GET_NEWMESSAGE_STATUS_CLOSE_BRUTEFORCE);
    if (currentState() == States::HOME)
        sendNotification(Notifs::UPDATE_MESSAGE, NameValuePairVO(Notifs::DELETEID_CHANGE, ""));
}

void OstrelApplicationMediator::runTestAction(const NameValuePairVO& test)
{
    if (testNotifications().contains(test.name)) {
        const Notification request = testNotifications().value(test.name);
        sendNotification(request.name, request.body);
    } else if (test.name == TestingConstants::POPUP_NOTIFS) {
        openNewMessageAlert();
    } else if (test.name == TestingConstants::NEW_MESSAGE_POPUP_TEST) {
        // Set before announceNewMessage, so that the flag is already up when GET_NEW_MESSAGES goes
        // out.
        proxy<MessageProxy>().setIsLocalNewMessages(true);
        announceNewMessage();
    } else if (test.name == TestingConstants::GET_REGS_INFO) {
        viewComp().traceToTestConsole(describe(proxy<RegistrationProxy>()));
    } else if (test.name == TestingConstants::RESET_TEST_CONSOLE) {
        viewComp().traceToTestConsole("RESETTING TEST CONSOLE", false);
    } else if (test.name == TestingConstants::TRACE) {
        viewComp().traceToTestConsole(test.value.toString());
    }
}

void OstrelApplicationMediator::leaveDeletedMessage()
{
    // A message can also be deleted from the home screen, and then there is no message screen to
    // leave.
    if (currentState() != States::MESSAGE)
        return;
    // A tap meanwhile may have left the message already.
    callLater([this] {
        // The state is read again because this runs later; MessageMediator answers the same
        // notification with GOTO_HOME, so the home state may be reached already.
        if (currentState() == States::MESSAGE)
            navigate(Actions::GOTO_HOME);
    });
}

void OstrelApplicationMediator::askBeforeDeleting() const
{
    // The state is passed as the alert's action, where the new-message alert passes
    // NEW_MESSAGE_ALERT; the close handler tells them apart by that.
    viewComp().openAlert(currentState(), "Do you want to delete this message?", "Confirm Deletion",
                         false);
}

void OstrelApplicationMediator::openNewMessageAlert() const
{
    viewComp().openWarning(OstrelVelder::NEW_MESSAGE_ALERT, "You have a new message.",
                           "Ostrel Velder Message", "Close", "View");
}

void OstrelApplicationMediator::navigate(const QString& action) const
{
    // The action travels as the notification's type with an empty body, just as CHANGED brings the
    // new state in its type.
    sendNotification(platform::StateMachine::ACTION, {}, action);
}

const QString& OstrelApplicationMediator::currentState() const
{
    return proxy<NavigationProxy>().state();
}

} // namespace app

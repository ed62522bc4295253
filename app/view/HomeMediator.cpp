/*
 * Decides what the home screen shows: the registration form, a warning about missing selections,
 * or the inbox. Each of these is a face, which joins the view's content, the tab bar, the look of
 * the action bar and the page reported to analytics. One table maps each notification to its
 * reaction, and both the list of interests and the dispatch are drawn from it. The faces depend on
 * two questions to the model, whether the device is registered and whether market and retirement
 * group are selected, which are asked anew at each event.
 */
#include "app/view/HomeMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/base/constants/States.h"
#include "app/base/constants/TestingConstants.h"
#include "app/model/BenefitProxy.h"
#include "app/model/MessageProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/shell/OstrelVelder.h"
#include "app/view/components/mobileviewbridge/ViewBridge.h"
#include "kit/event/ActionEvent.h"

#include <algorithm>

using kit::NameValuePairVO;
using platform::Notification;

namespace app {

namespace {
using Notifs = ApplicationNotifs;
using Pages = GoogleAnalyticConstants;
} // namespace

// What has to change together when the screen changes. The page is held by reference, so it must
// outlive the face.
struct HomeMediator::Face {
    const char* state;
    bool hasTabBar;
    const char* look;
    const AnalyticsPage& page;
};

const HomeMediator::Face HomeMediator::REGISTRATION_FACE{HomeView::STATE_REGISTRATION, false,
                                                         States::REGISTRATION, Pages::REGISTRATION};
// The look is the view's own state name here, whereas the other two faces take theirs from States.
const HomeMediator::Face HomeMediator::WARNING_FACE{
    HomeView::STATE_NO_MARKET_OR_BENEFIT_OPTIONS, false,
    HomeView::STATE_NO_MARKET_OR_BENEFIT_OPTIONS, Pages::NO_MARKET_OR_RET_OPTIONS_WARNINGS};
const HomeMediator::Face HomeMediator::HOME_FACE{HomeView::STATE_HOME, true, States::HOME,
                                                 Pages::HOME};

// A plain function pointer, so a reaction cannot capture anything and is handed the mediator when
// it runs.
struct HomeMediator::Reaction {
    QString name;
    void (*react)(HomeMediator&, const Notification&);
};

HomeMediator::HomeMediator(HomeView& view)
    : ViewMediator(NAME, view)
{
}

const QList<HomeMediator::Reaction>& HomeMediator::reactions()
{
    using Self = HomeMediator&;
    using Heard = const Notification&;
    // For names that stay among the interests although nothing has to be done about them.
    constexpr auto ignore = [](Self, Heard) {};
    constexpr auto reload = [](Self self, Heard) { self.reloadInbox(); };
    constexpr auto followSelection = [](Self self, Heard) { self.onSelectionStored(); };

    // Built once and shared by all mediators of this class, which is why no entry may hold on to
    // one of them.
    static const QList<Reaction> reactions{
        {Notifs::UPDATED_MESSAGE, ignore},
        {Notifs::REGISTERED_DEVICE, [](Self self, Heard) { self.onRegistered(); }},
        {platform::StateMachine::CHANGED,
         [](Self self, Heard heard) { self.onStateChanged(heard.type); }},
        {Notifs::UPDATED_MARKET, followSelection},
        {Notifs::UPDATED_RETIREMENT_GROUP, followSelection},
        {Notifs::REGISTERED_DEVICE_CONFIRMED,
         [](Self self, Heard) { self.onRegistrationConfirmed(); }},
        {Notifs::SAVED_MESSAGES, ignore},
        {Notifs::VIEW_SELECTED_MESSAGE_DETAIL,
         [](Self self, Heard) { self.navigate(Actions::GOTO_MESSAGE); }},
        {Notifs::TOGGLE_MESSAGE_EDITABLE_STATE, reload},
        {Notifs::NEW_MESSAGES_ADDED, [](Self self, Heard) { self.onMessagesAdded(); }},
        {Notifs::DELETED_MESSAGE, reload},
        {Notifs::TRANSITIONED_HOME, [](Self self, Heard) { self.onTransitionedHome(); }},
        {TestingConstants::REFRESH_MESSAGES_LIST, reload},
        {TestingConstants::TRACE,
         [](Self self, Heard heard) { self.view().traceOutput('\n' + heard.body.toString()); }},
        {Notifs::GET_NEWMESSAGE_STATUS_CLOSE,
         [](Self self, Heard) { self.view().newMessageStatusCloseTransition(); }},
        {Notifs::GET_NEWMESSAGE_STATUS_CLOSE_BRUTEFORCE,
         [](Self self, Heard) { self.view().hideNewMessageStatusOnAlertOpen(); }},
        // Commands come before mediators, so the welcome message is in the inbox by now.
        {Notifs::ADD_MESSAGE, reload},
    };
    return reactions;
}

QStringList HomeMediator::listNotificationInterests() const
{
    // Taken from the table, so a new entry there is subscribed to without further work.
    QStringList names;
    for (const Reaction& reaction : reactions())
        names.append(reaction.name);
    return names;
}

void HomeMediator::handleNotification(const Notification& notification)
{
    // The first entry with the name wins, so a second entry for the same name would not be
    // reached.
    const auto reaction = std::ranges::find(reactions(), notification.name, &Reaction::name);
    if (reaction != reactions().end())
        reaction->react(*this, notification);
}

void HomeMediator::setUp()
{
    showLastMessageTime();
    listen(&view(), kit::ActionEvent::DO_ACTION, &HomeMediator::onAction);
    registerSubView(view().navigationView());
    // Comes after the tab bar's registration, and before the inbox is loaded, which happens
    // whichever face is chosen.
    chooseFirstFace();
    view().setScrollPositionVO(proxy<NavigationProxy>().vo().scrollPositions());
    reloadInbox();
}

void HomeMediator::onAction(kit::ActionEvent& event)
{
    // Translates the view's actions into the names that go out inside UPDATE_MESSAGE. A new action
    // of this kind needs only an entry here.
    static const QHash<QString, QString> messageUpdates{
        {HomeView::MESSAGEID_CHANGE, Notifs::MESSAGEID_CHANGE},
        {HomeView::DELETEID_CHANGE, Notifs::DELETEID_CHANGE},
        {HomeView::SHOW_EDITABLE_MESSAGES_LIST, Notifs::SHOW_EDITABLE_MESSAGES_LIST},
        {HomeView::HIDE_EDITABLE_MESSAGES_LIST, Notifs::HIDE_EDITABLE_MESSAGES_LIST},
    };

    if (messageUpdates.contains(event.action)) {
        sendNotification(Notifs::UPDATE_MESSAGE,
                         NameValuePairVO(messageUpdates.value(event.action), event.value));
        // The popup is asked for after the id has been sent, so that the message to delete is
        // announced before the user is questioned about it.
        if (event.action == HomeView::DELETEID_CHANGE)
            sendNotification(Notifs::SHOW_DELETE_POPUP);
    } else if (event.action == HomeView::UPDATE_SCROLL_POSITION) {
        sendNotification(NavigationNotifs::UPDATE,
                         NameValuePairVO(Notifs::UPDATE_SCROLL_POSITION, event.value));
    } else if (event.action == HomeView::GET_NEWMESSAGE_ONSWIPE) {
        sendNotification(Notifs::GET_NEW_MESSAGES);
    } else if (event.action == TestingConstants::TEST) {
        runTest(event.value);
    }
}

void HomeMediator::runTest(const QVariant& test)
{
    const QString name = test.value<NameValuePairVO>().name;
    if (name == HomeView::TEST_RESET_REGISTRATION) {
        // Only the model is reset here. The face is chosen again when the state machine next
        // changes to home.
        proxy<RegistrationProxy>().resetIsFirstRun();
        proxy<MessageProxy>().resetMessages();
        proxy<BenefitProxy>().resetMarket();
        proxy<BenefitProxy>().resetRetirementGroup();
    } else if (name == HomeView::TEST_GET_NEW_MESSAGES) {
        // The test's pair goes along as the body, whereas a swipe sends none.
        sendNotification(Notifs::GET_NEW_MESSAGES, test);
    }
}

/// Unlike every later arrival, the start gives the inbox to a user with neither selection.
void HomeMediator::chooseFirstFace()
{
    const auto& benefits = proxy<BenefitProxy>();
    if (!isRegistered()) {
        // The skin makes the form only once it is the face.
        showContent(REGISTRATION_FACE);
        // Must follow showContent(), since before that there is no form to register. The show()
        // after it adds the look and the report.
        registerSubView(view().registrationView());
        show(REGISTRATION_FACE);
        // A device that is not registered starts with a count of zero.
        sendNotification(Notifs::REFRESH_UNREAD_MESSAGE_COUNT, 0);
    } else if (benefits.isMarketSelected() != benefits.isRetirementGroupSelected()) {
        // True when exactly one of the two is selected. A market without a group gives the
        // warning, while both or neither give the inbox.
        show(WARNING_FACE);
    } else {
        show(HOME_FACE);
    }
}

void HomeMediator::onStateChanged(const QString& state)
{
    // The notification's type carries the state that was entered, and changes to other screens are
    // none of this mediator's concern.
    if (state != States::HOME)
        return;
    if (isRegistered())
        show(areBothSelectionsKnown() ? HOME_FACE : WARNING_FACE);
    else
        show(REGISTRATION_FACE);
}

void HomeMediator::onRegistered()
{
    // Only the look and the reported page change. The view's content stays as it is until the
    // confirmation arrives, and onRegistrationConfirmed() then chooses the next face.
    setLook(States::REGISTRATION_CONFIRM);
    report(Pages::REGISTRATION_CONFIRMATION);
}

void HomeMediator::onRegistrationConfirmed()
{
    if (areBothSelectionsKnown()) {
        // The full menu is given out only when both selections are known; with the warning face
        // the menu is left as it was.
        completeMenu();
        show(HOME_FACE);
    } else {
        show(WARNING_FACE);
    }
}

void HomeMediator::onSelectionStored()
{
    // While the form is up, a stored selection must not replace it with the inbox, even if it is
    // the second of the two. The confirmation makes that change later.
    if (!areBothSelectionsKnown() || view().homeViewState() == REGISTRATION_FACE.state)
        return;
    // The steps of show() are taken one by one here, because the look depends on which screen is
    // in front.
    showContent(HOME_FACE);
    completeMenu();
    // The action bar may be another screen's just now.
    if (proxy<NavigationProxy>().state() == States::HOME)
        setLook(HOME_FACE.look);
    // Reported even when another screen is in front, because the content has changed to the inbox
    // all the same.
    report(HOME_FACE.page);
}

void HomeMediator::onTransitionedHome()
{
    if (isRegistered() && proxy<BenefitProxy>().isMarketSelected())
        setLook(HOME_FACE.look);
}

void HomeMediator::show(const Face& face)
{
    // Each of the three steps is also used alone, by callers that may change only a part of the
    // face.
    showContent(face);
    setLook(face.look);
    report(face.page);
}

void HomeMediator::showContent(const Face& face)
{
    view().setHomeViewState(face.state);
    platform::setPartProperty(view().navigationView(), "visible", face.hasTabBar);
}

void HomeMediator::completeMenu()
{
    // The view may have no tab bar, and then there is no menu to fill.
    if (NavigationView* tabBar = view().navigationView())
        tabBar->setMenuDataProvider(OstrelVelder::instance().menuProviderComplete);
}

void HomeMediator::setLook(const QString& look)
{
    view().bridge()->setupActionBarStyle(look);
}

void HomeMediator::report(const AnalyticsPage& page)
{
    sendNotification(Notifs::SET_GOOGLE_ANALYTICS, page.name());
}

void HomeMediator::reloadInbox()
{
    view().setMessages(proxy<MessageProxy>().getMessages());
}

void HomeMediator::onMessagesAdded()
{
    // This mediator listens for TRACE as well, so the text comes back through the table and ends
    // up in the view's trace output.
    sendNotification(TestingConstants::TRACE, "New messages have joined the inbox.");
    reloadInbox();
    showLastMessageTime();
}

void HomeMediator::showLastMessageTime()
{
    // Without an earlier fetch the view gets an invalid QDateTime, not an old or made-up time.
    view().setTestLastMessageTime(proxy<MessageProxy>().lastGetTime().value_or(QDateTime()));
}

bool HomeMediator::isRegistered() const
{
    // Registration has no flag of its own here: a device counts as registered once its first run
    // is over.
    return !proxy<RegistrationProxy>().isFirstRun();
}

bool HomeMediator::areBothSelectionsKnown() const
{
    const auto& benefits = proxy<BenefitProxy>();
    // Stricter than the test at the start: with neither selected this is false, so a later arrival
    // at home shows the warning.
    return benefits.isMarketSelected() && benefits.isRetirementGroupSelected();
}

} // namespace app

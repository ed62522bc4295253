/*
 * Moves between screens in three steps that are joined by an event and a timer. startChange stores
 * the target and direction and has the view snapshot the present screen; the view's answering
 * event leads to carryChangeOut, which requests the new content and starts the slide timer;
 * recordChangeAndSlide then updates the history and asks for the second snapshot. The two stored
 * members carry the change across these steps, so nothing may overwrite them midway. Requested
 * links and screens come back as notifications and are passed straight to the view.
 */
#include "app/view/UseOstrelVelderMediator.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/DecisionTreeNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/base/constants/States.h"
#include "app/model/BenefitProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/view/components/mobileviewbridge/ViewBridges.h"
#include "kit/event/ActionEvent.h"
#include "platform/ui/navigation/View.h"

using namespace std::chrono_literals;

namespace app {

namespace {

using View = UseOstrelVelderView;

// The screen that setUp requests first and that the way home leads back to.
constexpr int ROOT_SCREEN_ID = 1;
constexpr auto NOTICE_DELAY = 250ms;
/// The time that the next screen gets to be laid out, unseen, before it slides in.
constexpr auto SLIDE_DELAY = 150ms;

/// Empty for a rule that has no notice.
QString noticeOf(const QString& rule)
{
    // The rule comes from the view's market dictionary, and a rule other than these two falls
    // through to the empty result, which showNotices takes as nothing to open.
    if (rule == View::POPUP1) {
        return "Due to the limited provider networks in your area, you are not required to use "
               "network physicians for healthcare services. As a result, benefits are paid as if "
               "you used a network physician for healthcare services. If you have questions, call "
               "the claims administrator at the number listed on your ID card.";
    }
    if (rule == View::POPUP2) {
        return QString("This app currently supports Mendrel medical options only. To view other "
                       "medical benefits go to %1.")
            .arg(AppSettings::current().benefitsSiteName);
    }
    return {};
}

} // namespace

UseOstrelVelderMediator::UseOstrelVelderMediator(UseOstrelVelderView& view)
    : ViewMediator(NAME, view)
{
}

QStringList UseOstrelVelderMediator::listNotificationInterests() const
{
    // handleNotification has a branch for each of these except the state change, which falls to
    // its last one. A name added here without a branch of its own would be handled as a state
    // change.
    return {DecisionTreeNotifs::GET_LINKS_SUCCESS,
            DecisionTreeNotifs::GET_LINKS_FAILED,
            DecisionTreeNotifs::GET_SCREEN_SUCCESS,
            DecisionTreeNotifs::SET_HOME_LINKS_AND_SCREEN,
            ApplicationNotifs::DECISION_TREE_HISTORY_UPDATED,
            ApplicationNotifs::UPDATED_OPTIONID,
            platform::StateMachine::CHANGED};
}

void UseOstrelVelderMediator::handleNotification(const platform::Notification& notification)
{
    const QString& name = notification.name;
    if (name == DecisionTreeNotifs::GET_LINKS_SUCCESS
        || name == DecisionTreeNotifs::GET_LINKS_FAILED) {
        // Success and failure share this path. A body that holds no link list converts to an empty
        // one, so the view then gets no links in place of the previous screen's.
        view().setUseOstrelListDataProvider(notification.body.value<QList<DecisionTreeLinkVO>>());
    } else if (name == DecisionTreeNotifs::GET_SCREEN_SUCCESS) {
        view().setDecisionTreeScreenVO(
            notification.body.value<std::shared_ptr<DecisionTreeScreenVO>>());
    } else if (name == DecisionTreeNotifs::SET_HOME_LINKS_AND_SCREEN) {
        // Goes through startChange like a tap on a link, so it too is dropped during a change or
        // outside this state.
        startChange(ROOT_SCREEN_ID, View::BACK_TRANSITION_TO_HOME);
    } else if (name == ApplicationNotifs::DECISION_TREE_HISTORY_UPDATED) {
        // The history's last item is the screen on show, so one item leaves nowhere to go back to:
        // a count of 1 turns the button off, 2 turns it on.
        bridge().toggleBackButton(proxy<NavigationProxy>().vo().decisionTreeHistory()->count() > 1);
    } else if (name == ApplicationNotifs::UPDATED_OPTIONID) {
        showCoverage();
    } else if (proxy<NavigationProxy>().state() != States::OSTREL_VELDER) {
        // Only leaving this state acts on the button. On entering it, the history's own
        // notification decides.
        bridge().toggleBackButton(false);
    }
}

void UseOstrelVelderMediator::setUp()
{
    registerSubView(view().navigationView());
    // The first screen is requested directly and not through startChange, so it comes without a
    // snapshot, a delay or a slide.
    requestScreen(ROOT_SCREEN_ID);
    bridge().setupActionBarStyle();
    listen(&view(), kit::ActionEvent::DO_ACTION, &UseOstrelVelderMediator::onAction);

    if (!proxy<NavigationProxy>().vo().isOstrelVelderInitialPopupShown())
        m_noticeTimer.start(
            NOTICE_DELAY, [this] { showNotices(); }, platform::whileShown(&view()));
    // Starts the path afresh, to match the root screen requested above.
    updateNavigation(ApplicationNotifs::DECISION_TREE_HISTORY_RESET);
    showCoverage();
}

void UseOstrelVelderMediator::onAction(kit::ActionEvent& event)
{
    // Back takes the last item but one, since the last is the current screen: with screens 1, 4
    // and 9 the size is 3, index 1 is read and the target is 4. The size test keeps that index
    // from going negative, so back does nothing on a single item.
    const auto& history = proxy<NavigationProxy>().vo().decisionTreeHistory()->items();
    if (event.action == View::SELECTED_LINK_VO_CHANGED)
        startChange(event.value.value<DecisionTreeLinkVO>().destinationScreenId,
                    View::FORWARD_TRANSITION);
    else if (event.action == View::BACK && history.size() > 1)
        startChange(history.at(history.size() - 2).destinationScreenId, View::BACK_TRANSITION);
    else if (event.action == View::GOTO_MUST_PRECERTIFY_PAGE)
        startChange(event.value.toInt(), View::BACK_TRANSITION_WITH_APPENDED_HISTORY);
    else if (event.action == View::PRESENT_VIEW_IMAGE_PROXY_CHANGED)
        carryChangeOut();
}

void UseOstrelVelderMediator::startChange(int screenId, const QString& direction)
{
    // A second tap would replace the target and direction that the pending steps have yet to read.
    // The state test drops changes that are asked for while another part of the app is showing.
    if (view().isChangingScreen() || proxy<NavigationProxy>().state() != States::OSTREL_VELDER)
        return;
    // Both must be stored before the snapshot is requested, because the view's answer leads to
    // carryChangeOut, which reads the target from here.
    m_nextDestinationScreenId = screenId;
    m_transitionDirection = direction;
    view().takeTransitionSnapShotProxy(View::PRESENT_VIEW_IMAGE_PROXY, direction);
}

void UseOstrelVelderMediator::carryChangeOut()
{
    // Requested before the timer starts, so that the content has the whole delay in which to
    // arrive and be laid out.
    requestScreen(m_nextDestinationScreenId);
    // Reports each tree screen under its own name: for target 7, the page's name followed by "/7".
    sendNotification(ApplicationNotifs::SET_GOOGLE_ANALYTICS,
                     GoogleAnalyticConstants::USE_OSTREL_VELDER.name() + '/'
                         + QString::number(m_nextDestinationScreenId));
    m_slideTimer.start(
        SLIDE_DELAY, [this] { recordChangeAndSlide(); }, platform::whileShown(&view()));
}

void UseOstrelVelderMediator::recordChangeAndSlide()
{
    // The direction decides what happens to the path as well as how the view moves. The last
    // branch takes the forward direction and also the backward one with appended history: going
    // from screens 1 and 4 to 9 that way sends 9 to be appended, so that a later back finds 4.
    if (m_transitionDirection == View::BACK_TRANSITION) {
        updateNavigation(ApplicationNotifs::DECISION_TREE_HISTORY_REMOVE);
    } else if (m_transitionDirection == View::BACK_TRANSITION_TO_HOME) {
        updateNavigation(ApplicationNotifs::DECISION_TREE_HISTORY_RESET);
    } else {
        updateNavigation(ApplicationNotifs::DECISION_TREE_HISTORY_APPEND,
                         QVariant::fromValue(DecisionTreeHistoryItemVO{m_nextDestinationScreenId}));
    }
    view().takeTransitionSnapShotProxy(View::NEXT_VIEW_IMAGE_PROXY, m_transitionDirection);
}

void UseOstrelVelderMediator::requestScreen(int screenId) const
{
    // The two answers arrive separately and go to separate setters, so neither has to wait for the
    // other here.
    sendNotification(DecisionTreeNotifs::GET_LINKS, screenId);
    sendNotification(DecisionTreeNotifs::GET_SCREEN, screenId);
}

void UseOstrelVelderMediator::updateNavigation(const QString& name, const QVariant& value) const
{
    sendNotification(NavigationNotifs::UPDATE, kit::NameValuePairVO(name, value));
}

void UseOstrelVelderMediator::showCoverage() const
{
    // Without a selected level an empty row is passed on, so that the view does not keep the row
    // of an earlier choice.
    const auto level = proxy<BenefitProxy>().getSelectedMendrelLevel();
    view().setSelectedMendrelLevels(level ? CoverageRow::of(*level) : CoverageRow());
}

/// Once a run, and only as the notices really open: a user who left at once sees them next time.
void UseOstrelVelderMediator::showNotices() const
{
    updateNavigation(ApplicationNotifs::UPDATE_IS_OSTRELVELDERINITIALPOPUP_SHOWN, true);
    const BenefitProxy& benefits = proxy<BenefitProxy>();
    QString marketKey = benefits.selectedMarketVO().value_or(MarketVO()).label;
    // The dictionary is searched without hyphens and blanks, so a label such as "North-East Area"
    // is looked up as "NorthEastArea".
    marketKey.remove('-').remove(' ');

    if (const QString notice = noticeOf(View::popupRuleDictionary().value(marketKey));
        !notice.isEmpty())
        view().openOstrelVelderPopUp("", notice);
    // Tested apart from the market's notice, so an employee to whom both apply gets two pop-ups,
    // this one requested second.
    if (benefits.getMendrelLevelId() == MendrelLevelVO::OUT_OF_AREA_ID)
        view().openOstrelVelderPopUp(
            "", benefits.benefitVO().pageText.value(BenefitVO::OUT_OF_COVERAGE));
}

UseOstrelVelderViewBridge& UseOstrelVelderMediator::bridge() const
{
    // A cast to a reference cannot yield null: it throws std::bad_cast if the view has a bridge of
    // another class.
    return dynamic_cast<UseOstrelVelderViewBridge&>(*view().bridge());
}

} // namespace app

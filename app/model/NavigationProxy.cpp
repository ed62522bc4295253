/*
 * Changes the navigation record and tells listeners about it. A new state arrives through
 * setState, other changes as a name-value pair through update, which tries the scroll positions
 * and the popup flag before it hands the pair to updateHistory. Both paths run applyChange before
 * they send UPDATED, so that a listener finds screen flags that fit the state.
 */
#include "app/model/NavigationProxy.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/base/constants/States.h"
#include "platform/text/Conversions.h"

namespace app {

namespace {

void copyPositions(const QVariant& value, kit::ScrollPositionVO& target)
{
    // A variant of another type yields a null pointer, and the target then keeps its positions.
    // Copying the two numbers leaves no tie to the sender's record.
    if (const auto* source = value.value<kit::ScrollPositionVO*>()) {
        target.setHorizontalScrollPosition(source->horizontalScrollPosition());
        target.setVerticalScrollPosition(source->verticalScrollPosition());
    }
}

} // namespace

NavigationProxy::NavigationProxy()
    : Proxy(NAME)
{
}

void NavigationProxy::setState(const QString& state)
{
    if (state == m_vo.state())
        return;
    m_vo.setState(state);
    applyChange();
    sendNotification(NavigationNotifs::UPDATED);
}

void NavigationProxy::update(const kit::NameValuePairVO& pair)
{
    if (pair.name == ApplicationNotifs::UPDATE_SCROLL_POSITION)
        copyPositions(pair.value, *m_vo.scrollPositions());
    else if (pair.name == ApplicationNotifs::UPDATE_SCROLL_POSITION_HELPLIST)
        copyPositions(pair.value, *m_vo.scrollPositionsHelpList());
    else if (pair.name == ApplicationNotifs::UPDATE_IS_OSTRELVELDERINITIALPOPUP_SHOWN)
        m_vo.setIsOstrelVelderInitialPopupShown(platform::isTruthy(pair.value));
    else if (updateHistory(pair))
        sendNotification(ApplicationNotifs::DECISION_TREE_HISTORY_UPDATED);

    // Reached for a pair of an unknown name too, so UPDATED goes out even if the record is
    // unchanged.
    applyChange();
    sendNotification(NavigationNotifs::UPDATED, pair);
}

void NavigationProxy::applyChange()
{
    // A detail screen counts with its parent: HELP_DETAILS sets isHelp just as HELP does.
    m_vo.setScreenFlags({
        .isHome = state() == States::HOME,
        .isBenefitProvider =
            state() == States::BENEFIT_PROVIDERS || state() == States::BENEFIT_PROVIDERS_DETAIL,
        .isHelp = state() == States::HELP || state() == States::HELP_DETAILS,
    });
}

bool NavigationProxy::updateHistory(const kit::NameValuePairVO& pair)
{
    NavigationVO::History& history = *m_vo.decisionTreeHistory();
    if (pair.name == ApplicationNotifs::DECISION_TREE_HISTORY_RESET) {
        m_vo.resetDecisionTreeHistory();
    } else if (pair.name == ApplicationNotifs::DECISION_TREE_HISTORY_APPEND) {
        history.append(pair.value.value<DecisionTreeHistoryItemVO>());
    } else if (pair.name == ApplicationNotifs::DECISION_TREE_HISTORY_REMOVE) {
        // The last item is the screen shown, so one always stays.
        if (history.count() > 1)
            history.removeAt(history.count() - 1);
    } else {
        return false;
    }
    // Also true when the single remaining item was kept, so the history notification is sent then
    // as well.
    return true;
}

} // namespace app

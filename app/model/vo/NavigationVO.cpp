/*
 * Sets the navigation record's flags with change signals and starts the decision tree's history at
 * its root screen.
 */
#include "app/model/vo/NavigationVO.h"

#include "app/base/constants/States.h"
#include "platform/core/Tracked.h"

namespace app {

namespace {

constexpr DecisionTreeHistoryItemVO ROOT_SCREEN{1};

} // namespace

NavigationVO::NavigationVO()
    : NavigationVOBase(States::getFlagArray())
{
    resetDecisionTreeHistory();
}

void NavigationVO::setScreenFlags(const ScreenFlags& flags)
{
    platform::updateAndNotify(this, m_screenFlags, flags, &NavigationVO::screenFlagsChanged);
}

void NavigationVO::setIsOstrelVelderInitialPopupShown(bool isShown)
{
    platform::updateAndNotify(this, m_isInitialPopupShown, isShown,
                              &NavigationVO::isOstrelVelderInitialPopupShownChanged);
}

void NavigationVO::resetDecisionTreeHistory()
{
    // The old list is destroyed here, before the signal, so a pointer taken earlier from
    // decisionTreeHistory() must be fetched again.
    m_history = std::make_unique<History>(QList{ROOT_SCREEN});
    emit decisionTreeHistoryChanged();
}

} // namespace app

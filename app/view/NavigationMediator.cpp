/*
 * Supplies a tab bar with the navigation state and a menu, and turns its events into navigation.
 * The state is handed over at set-up and again on each update, while the menu is picked once, at
 * set-up.
 */
#include "app/view/NavigationMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/DecisionTreeNotifs.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/model/NavigationProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/shell/OstrelVelder.h"
#include "kit/event/NavigationEvent.h"

namespace app {

NavigationMediator::NavigationMediator(NavigationView& view)
    : ViewMediator(NAME, view)
{
}

QStringList NavigationMediator::listNotificationInterests() const
{
    return {NavigationNotifs::UPDATED};
}

void NavigationMediator::handleNotification(const platform::Notification&)
{
    view().setNvo(&proxy<NavigationProxy>().vo());
}

void NavigationMediator::handleCalculationProgress(int currentStep, int, bool isInProgress)
{
    // A running calculation acts on the bar at step 1 only: (1, 5, true) disables it and (2, 5,
    // true) leaves it alone. A call with isInProgress false enables it at whatever step.
    if (currentStep == 1 || !isInProgress)
        view().setEnabled(!isInProgress);
}

void NavigationMediator::setUp()
{
    view().setNvo(&proxy<NavigationProxy>().vo());
    listen(&view(), kit::NavigationEvent::NAVIGATE, &NavigationMediator::onNavigate);

    const OstrelVelder& application = OstrelVelder::instance();
    view().setMenuDataProvider(proxy<RegistrationProxy>().isFirstRun()
                                   ? application.menuProviderHomeOnly
                                   : application.menuProviderComplete);
}

void NavigationMediator::onNavigate(kit::NavigationEvent& event)
{
    // GOTO_OSTREL_VELDER resets the decision tree only if the history holds more than one entry;
    // with one or none it is plain navigation.
    const bool hasWalked = proxy<NavigationProxy>().vo().decisionTreeHistory()->count() > 1;
    if (event.action == Actions::GOTO_OSTREL_VELDER && hasWalked)
        sendNotification(DecisionTreeNotifs::SET_HOME_LINKS_AND_SCREEN);
    else
        navigate(event.action);
}

} // namespace app

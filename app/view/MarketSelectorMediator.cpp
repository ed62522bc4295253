/*
 * Turns two of the market selector's actions into notifications: getting started updates the
 * market and then reports the home page to analytics, while the confirmation only reports its own
 * page.
 */
#include "app/view/MarketSelectorMediator.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "kit/event/ActionEvent.h"

namespace app {

MarketSelectorMediator::MarketSelectorMediator(MarketSelectorView& view)
    : ViewMediator(NAME, view)
{
}

void MarketSelectorMediator::onAction(kit::ActionEvent& event)
{
    if (event.action == MarketSelectorView::GET_STARTED_CLICKED) {
        // The event's value must hold a MarketVO; with another type, value() yields a
        // default-built one.
        sendNotification(ApplicationNotifs::UPDATE_MARKET, event.value.value<MarketVO>().id);
        sendNotification(ApplicationNotifs::SET_GOOGLE_ANALYTICS,
                         GoogleAnalyticConstants::HOME.name());
    } else if (event.action == MarketSelectorView::MARKET_CONFIRMATION_SHOWN) {
        sendNotification(ApplicationNotifs::SET_GOOGLE_ANALYTICS,
                         GoogleAnalyticConstants::MARKET_CONFIRMATION.name());
    }
}

} // namespace app

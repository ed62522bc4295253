/*
 * Lets the user choose a benefit type for the current market, and opens the providers once the
 * model has answered. A click on Done only sends the choice out; the move to the next screen waits
 * for UPDATED_BENEFIT_TYPE, when the providers are read from the model. A change of market takes
 * the same detour, and ends at home once the market has been reset.
 */
#include "app/view/BenefitProvidersHomeMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/BenefitProxy.h"
#include "kit/event/ActionEvent.h"

namespace app {

BenefitProvidersHomeMediator::BenefitProvidersHomeMediator(BenefitProvidersHomeView& view)
    : ViewMediator(NAME, view)
{
}

QStringList BenefitProvidersHomeMediator::listNotificationInterests() const
{
    return {ApplicationNotifs::UPDATED_RETIREMENT_GROUP, ApplicationNotifs::UPDATED_BENEFIT_TYPE,
            ApplicationNotifs::RESETTED_MARKET};
}

void BenefitProvidersHomeMediator::handleNotification(const platform::Notification& notification)
{
    if (notification.name == ApplicationNotifs::UPDATED_RETIREMENT_GROUP)
        showMarket();
    else if (notification.name == ApplicationNotifs::UPDATED_BENEFIT_TYPE)
        showProviders();
    else if (notification.name == ApplicationNotifs::RESETTED_MARKET)
        navigate(Actions::GOTO_HOME);
}

void BenefitProvidersHomeMediator::setUp()
{
    // The view gets the address of the model's own object, which must therefore stay alive as long
    // as the view uses it.
    view().setBenefitVO(&proxy<BenefitProxy>().benefitVO());
    showMarket();
    listen(&view(), kit::ActionEvent::DO_ACTION, &BenefitProvidersHomeMediator::onAction);
}

void BenefitProvidersHomeMediator::onAction(kit::ActionEvent& event)
{
    if (event.action == BenefitProvidersHomeView::DONE_CLICKED)
        sendNotification(ApplicationNotifs::UPDATE_BENEFIT_TYPE, event.value);
    else if (event.action == BenefitProvidersHomeView::SELECT_NEW_MARKET)
        sendNotification(ApplicationNotifs::CHANGE_MARKET);
}

void BenefitProvidersHomeMediator::showMarket()
{
    // Read afresh at set-up and after each change of the retirement group, as the view is given
    // the market only here.
    view().setMarketVO(proxy<BenefitProxy>().selectedMarketVO());
}

void BenefitProvidersHomeMediator::showProviders()
{
    const auto& providers = proxy<BenefitProxy>().selectedBenefitProviders();
    // No list and an empty list count alike: the user stays on the chooser and gets a warning.
    if (providers && !providers->isEmpty())
        navigate(Actions::GOTO_BENEFIT_PROVIDERS_DETAIL);
    else
        sendNotification(ApplicationNotifs::SHOW_WARNING_POPUP_NOBENEFITTYPES);
}

} // namespace app

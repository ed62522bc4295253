/*
 * Starts the tab's parts when its view is set up: first the chooser, then the tab bar, and last
 * the action bar's style.
 */
#include "app/view/BenefitProvidersMediator.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

BenefitProvidersMediator::BenefitProvidersMediator(BenefitProvidersView& view)
    : ViewMediator(NAME, view)
{
}

void BenefitProvidersMediator::setUp()
{
    registerSubView(view().benefitProvidersHomeView());
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

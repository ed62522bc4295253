#include "app/view/BenefitProvidersDetailMediator.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

BenefitProvidersDetailMediator::BenefitProvidersDetailMediator(BenefitProvidersDetailView& view)
    : ViewMediator(NAME, view)
{
}

void BenefitProvidersDetailMediator::setUp()
{
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

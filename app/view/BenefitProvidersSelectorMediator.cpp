/*
 * Offers the retirement groups of the model with the current one marked, and sends out the id of
 * the group that the user confirms. It does not change the model itself.
 */
#include "app/view/BenefitProvidersSelectorMediator.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/GoogleAnalyticConstants.h"
#include "app/model/BenefitProxy.h"
#include "kit/event/ActionEvent.h"

namespace app {

BenefitProvidersSelectorMediator::BenefitProvidersSelectorMediator(
    BenefitProvidersSelectorView& view)
    : ViewMediator(NAME, view)
{
}

void BenefitProvidersSelectorMediator::setUp()
{
    const auto& benefits = proxy<BenefitProxy>();
    listen(&view(), kit::ActionEvent::DO_ACTION, &BenefitProvidersSelectorMediator::onAction);
    view().setSelectedRetirementGroup(benefits.selectedRetirementGroupVO());
    view().setRetirementGroups(benefits.benefitVO().retirementGroups);
}

void BenefitProvidersSelectorMediator::onAction(kit::ActionEvent& event)
{
    if (event.action != BenefitProvidersSelectorView::DONE_CLICKED)
        return;
    // QVariant gives a default-built group when the value holds no group, so the id sent is then
    // that of an empty one.
    sendNotification(ApplicationNotifs::UPDATE_RETIREMENT_GROUP,
                     event.value.value<RetirementGroupVO>().id);
    // Reported on each click on Done, whether or not the group differs from before.
    sendNotification(ApplicationNotifs::SET_GOOGLE_ANALYTICS,
                     GoogleAnalyticConstants::BENEFIT_PROVIDERS.name());
}

} // namespace app

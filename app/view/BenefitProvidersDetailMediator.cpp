/*
 * Shows the providers of the benefit type that was selected, under that type's title and the label
 * of the retirement group. The model is read once, during set-up. After that the mediator passes
 * on the wish to change the group, and goes back to the provider chooser when it hears that the
 * group was reset.
 */
#include "app/view/BenefitProvidersDetailMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/BenefitProxy.h"
#include "app/view/components/mobileviewbridge/ViewBridge.h"
#include "kit/event/ActionEvent.h"

namespace app {

namespace {

/// The selected providers. Retirement ones are followed by the extra plans that the employee has.
QList<BenefitProviderVO> rowsOf(const BenefitProxy& benefits)
{
    // Without a selection the list is empty, and value(0) then gives a default-built provider
    // instead of failing.
    auto rows = benefits.selectedBenefitProviders().value_or(QList<BenefitProviderVO>());
    const BenefitProviderVO first = rows.value(0);
    // The first row speaks for the whole list. Two retirement providers with both extra plans
    // shown make four rows, restoration before SERP.
    if (first.overallGroup == BenefitTypeVO::OVERALLGROUP_RETIREMENT
        && first.healthBenefitType == "Retirement") {
        if (benefits.isRestorationShown)
            rows.append(benefits.benefitVO().restoration);
        if (benefits.isSerpShown)
            rows.append(benefits.benefitVO().serp);
    }
    return rows;
}

} // namespace

BenefitProvidersDetailMediator::BenefitProvidersDetailMediator(BenefitProvidersDetailView& view)
    : ViewMediator(NAME, view)
{
}

QStringList BenefitProvidersDetailMediator::listNotificationInterests() const
{
    return {ApplicationNotifs::RESET_RETIREMENT_GROUP};
}

void BenefitProvidersDetailMediator::handleNotification(const platform::Notification&)
{
    // There is only one interest, so the name needs no test.
    navigate(Actions::GOTO_BENEFIT_PROVIDERS);
}

void BenefitProvidersDetailMediator::setUp()
{
    const auto& benefits = proxy<BenefitProxy>();
    view().setTitle(benefits.selectedHealthBenefitTypeVO().title);
    view().setRetirementGroup(
        benefits.selectedRetirementGroupVO().value_or(RetirementGroupVO{}).label);
    view().setBenefitProviders(rowsOf(benefits));
    registerSubView(view().navigationView());
    listen(&view(), kit::ActionEvent::DO_ACTION, &BenefitProvidersDetailMediator::onAction);
    view().bridge()->setupActionBarStyle();
}

void BenefitProvidersDetailMediator::onAction(kit::ActionEvent& event)
{
    // Goes out without a group id, unlike the same notification from
    // BenefitProvidersSelectorMediator.
    if (event.action == BenefitProvidersDetailView::CHANGE_RETIREMENT_GROUP)
        sendNotification(ApplicationNotifs::UPDATE_RETIREMENT_GROUP);
}

} // namespace app

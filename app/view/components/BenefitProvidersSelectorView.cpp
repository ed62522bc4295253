/*
 * Fits the general selector to retirement groups by giving it the names of its parts and skin
 * states. The setters store groups and selection until commitProperties shows them together. A
 * confirmed group leaves as an action.
 */
#include "app/view/components/BenefitProvidersSelectorView.h"

#include "platform/ui/navigation/View.h"

namespace app {

BenefitProvidersSelectorView::BenefitProvidersSelectorView(QQuickItem* parent)
    : SelectorView({.spinner = "slstBenefitProviders",
                    .toggle = "tbtnBenefitProviderList",
                    .closed = STATE_BENEFITSELECTOR_CLOSE,
                    .openLandscape = STATE_BENEFITSELECTOR_OPEN_LANDSCAPE,
                    .openPortrait = STATE_BENEFITSELECTOR_OPEN_PORTRAIT},
                   parent)
{
    declarePart("btnBenefitProvidersInfo", m_btnBenefitProvidersInfo);
}

void BenefitProvidersSelectorView::setRetirementGroups(const QList<RetirementGroupVO>& groups)
{
    m_groups.assign(groups);
    invalidateProperties();
}

void BenefitProvidersSelectorView::setSelectedRetirementGroup(
    const std::optional<RetirementGroupVO>& group)
{
    if (m_selectedGroup.update(group))
        invalidateProperties();
}

void BenefitProvidersSelectorView::confirm()
{
    // The row is read when the deferred call runs, not at the moment of confirming. A row without
    // an id raises nothing.
    platform::callLaterWhileShown(this, [this] {
        const auto group = selectedRecord<RetirementGroupVO>();
        if (group && !group->id.isEmpty())
            raiseActionEvent(DONE_CLICKED, false, QVariant::fromValue(*group));
    });
}

void BenefitProvidersSelectorView::commitProperties()
{
    SelectorView::commitProperties();
    // Taken before the test below, whose short circuit would otherwise leave this change pending
    // whenever the groups have changed too.
    const bool isSelectionChanged = m_selectedGroup.takeChange();
    if (!m_groups.takeChange() && !isSelectionChanged)
        return;

    // Either change shows the records again with the selection. A group without an id counts as
    // none.
    const RetirementGroupVO group = m_selectedGroup->value_or(RetirementGroupVO());
    showRecords(*m_groups, &RetirementGroupVO::label,
                group.id.isEmpty() ? std::nullopt : std::optional(group.label));
}

} // namespace app

#pragma once

#include "app/model/vo/RetirementGroupVO.h"
#include "app/view/components/SelectorView.h"
#include "platform/core/Tracked.h"

namespace app {

/// Lets the employee pick a retirement group.
class BenefitProvidersSelectorView : public app::SelectorView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto STATE_BENEFITSELECTOR_CLOSE = "benefitSelectorClose";
    static constexpr auto STATE_BENEFITSELECTOR_OPEN_LANDSCAPE = "benefitSelectorOpenLandscape";
    static constexpr auto STATE_BENEFITSELECTOR_OPEN_PORTRAIT = "benefitSelectorOpenPortrait";

    /// The action's value is the RetirementGroupVO.
    static constexpr auto DONE_CLICKED = "doneClicked";

    explicit BenefitProvidersSelectorView(QQuickItem* parent = nullptr);

    void setRetirementGroups(const QList<RetirementGroupVO>& groups);
    /// Its row is found by the label.
    void setSelectedRetirementGroup(const std::optional<RetirementGroupVO>& group);

protected:
    void confirm() override;
    void commitProperties() override;

private:
    platform::Tracked<QList<RetirementGroupVO>> m_groups;
    platform::Tracked<std::optional<RetirementGroupVO>> m_selectedGroup;
    QPointer<QQuickItem> m_btnBenefitProvidersInfo;
};

} // namespace app

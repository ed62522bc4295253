#pragma once

#include "app/model/vo/BenefitVO.h"
#include "kit/framework/CalculatorProxy.h"

#include <optional>

namespace app {

/// The benefit catalogue and the employee's selections from it. The market, the retirement group
/// and the medical plan code are stored, so that the next start shows the same state. A failed
/// write is logged, and the selection stands for this run.
class BenefitProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "BenefitProxy";
    /// Stands in for a medical plan code that is missing or unknown.
    static constexpr auto OUT_OF_AREA_PLAN_CODE = "277";

    BenefitProxy();

    /// Read on first use: starting the app does not need it.
    const BenefitVO& benefitVO() const;

    /// Reads the stored selections. A missing or damaged file counts as no selection.
    void loadInitialValues();

    void updateMedicalPlanCode(const QString& code);
    /// None when the plan code has no level.
    std::optional<MendrelLevelVO> getSelectedMendrelLevel() const;
    /// That of the out-of-area level when the plan code has no level.
    QString getMendrelLevelId() const;

    const BenefitTypeVO& selectedHealthBenefitTypeVO() const { return m_benefitType; }
    /// Lists the type's providers for the selected market or retirement group.
    void setSelectedHealthBenefitTypeVO(const BenefitTypeVO& type);
    /// None until a type is selected. It never holds the two extra retirement rows.
    const std::optional<QList<BenefitProviderVO>>& selectedBenefitProviders() const
    {
        return m_providers;
    }

    /// An empty record until a market is loaded or selected; none after none was selected.
    const std::optional<MarketVO>& selectedMarketVO() const { return m_market.record; }
    void setSelectedMarketVO(std::optional<MarketVO> market);
    bool isMarketSelected() const { return m_market.isMade; }
    /// Forgets the stored market. The selected record stays.
    void resetMarket();

    const std::optional<RetirementGroupVO>& selectedRetirementGroupVO() const
    {
        return m_retirementGroup.record;
    }
    void setSelectedRetirementGroupVO(std::optional<RetirementGroupVO> group);
    bool isRetirementGroupSelected() const { return m_retirementGroup.isMade; }
    void resetRetirementGroup();

    bool isRestorationShown = false;
    bool isSerpShown = false;

private:
    /// A choice of one catalogue record, with its file and the notifications that announce it.
    template <typename Record>
    struct Selection {
        const char* path;
        const char* updatedNotification;
        const char* resetNotification;
        std::optional<Record> record = Record{};
        bool isMade = false;
    };

    template <typename Record>
    static void load(Selection<Record>& selection);
    template <typename Record>
    void select(Selection<Record>& selection, std::optional<Record> record);
    template <typename Record>
    void reset(Selection<Record>& selection);

    QString groupKeyFor(const QString& benefitTypeId) const;

    mutable std::optional<BenefitVO> m_catalogue;
    Selection<MarketVO> m_market;
    Selection<RetirementGroupVO> m_retirementGroup;
    QString m_planCode = OUT_OF_AREA_PLAN_CODE;
    BenefitTypeVO m_benefitType;
    std::optional<QList<BenefitProviderVO>> m_providers;
};

} // namespace app

#pragma once

#include "app/base/utils/ContentFile.h"
#include "app/model/vo/BenefitProviderVO.h"
#include "app/model/vo/BenefitTypeVO.h"
#include "app/model/vo/MarketVO.h"
#include "app/model/vo/MendrelLevelVO.h"
#include "app/model/vo/RetirementGroupVO.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace app {

/// The benefit catalogue. The firm's services only select from it.
struct BenefitVO {
    /// The key in `pageText` of the notice for a plan that has no coverage level.
    static constexpr auto OUT_OF_COVERAGE = "outOfCoverage";

    /// Reads the catalogue. Throws an Error that says what to fix if a file is broken.
    explicit BenefitVO(const QString& contentFolder = ContentFile::BUILT_IN_FOLDER);

    QList<BenefitTypeVO> benefitTypes; ///< A placeholder first.
    QList<RetirementGroupVO> retirementGroups; ///< A placeholder first.
    QList<BenefitProviderVO> benefitProviders; ///< In display order.
    QList<MarketVO> markets; ///< A placeholder first.
    QList<MendrelLevelVO> mendrelLevels;
    QHash<QString, QString> optionMendrelLevelMap; ///< From a medical plan code to a level's id.
    BenefitProviderVO restoration; ///< Listed only for employees who have the restoration plan.
    BenefitProviderVO serp; ///< Listed only for those with the executive retirement plan.
    QHash<QString, QString> pageText;
};

/// The first record with that id in one of the catalogue's lists.
template <typename Record>
std::optional<Record> findById(const QList<Record>& records, const QString& id)
{
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

} // namespace app

/*
 * Loads the benefit catalogue from the JSON files of one folder and checks the references between
 * them while it reads. The types and coverage levels come first, because provider rows and plan
 * codes are checked against them.
 */
#include "app/model/vo/BenefitVO.h"

namespace app {

namespace {

/// A row takes its overall group from its type, so that the two cannot disagree.
BenefitProviderVO readProvider(const ContentEntry& entry, const QList<BenefitTypeVO>& types)
{
    auto row = entry.record<BenefitProviderVO>();
    const auto type = findById(types, row.healthBenefitType);
    // A row without a type could match a list entry whose id is empty, so an empty id is refused
    // too. The dereference of type further down relies on this check to throw.
    entry.require(type && !type->id.isEmpty(),
                  "set \"healthBenefitType\" to an id from benefitTypes.json.");
    // Comparing the two tests for emptiness passes when both texts are given or both are missing.
    entry.require(row.siteLabel.isEmpty() == row.memberSite.isEmpty(),
                  "give both \"siteLabel\" and \"memberSite\", or neither.");
    entry.require(row.directoryLabel.isEmpty() == row.providerDirectory.isEmpty(),
                  "give both \"directoryLabel\" and \"providerDirectory\", or neither.");
    row.overallGroup = type->overallGroup;
    return row;
}

} // namespace

BenefitVO::BenefitVO(const QString& contentFolder)
{
    const auto file = [&](const char* name) {
        return ContentFile(contentFolder + "/benefits/" + name);
    };

    benefitTypes = file("benefitTypes.json").records<BenefitTypeVO>();
    retirementGroups = file("retirementGroups.json").records<RetirementGroupVO>();
    markets = file("markets.json").records<MarketVO>();
    mendrelLevels = file("coverageLevels.json").records<MendrelLevelVO>();

    for (const ContentEntry& entry : file("providers.json").entries())
        benefitProviders.append(readProvider(entry, benefitTypes));
    // These two rows pass the same checks but stay out of benefitProviders, as not every employee
    // may see them.
    const ContentFile extraProviders = file("extraProviders.json");
    restoration = readProvider(extraProviders.entry("restoration"), benefitTypes);
    serp = readProvider(extraProviders.entry("serp"), benefitTypes);

    const ContentFile planCodes = file("planCodes.json");
    for (const QString& code : planCodes.names()) {
        const ContentEntry levelId = planCodes.entry(code);
        // Checked at load time, so that each id in the map leads to an existing level.
        levelId.require(findById(mendrelLevels, levelId.text()).has_value(),
                        "give the id of a level from coverageLevels.json.");
        optionMendrelLevelMap.insert(code, levelId.text());
    }

    pageText.insert(OUT_OF_COVERAGE, file("pageText.json").entry(OUT_OF_COVERAGE).text());
}

} // namespace app

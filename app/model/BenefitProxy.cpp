/*
 * Keeps the choices made from the benefit catalogue, mirrors three of them in files and derives
 * the provider list and the level from them. Market and retirement group share one path: load
 * fills a Selection from its file, select stores a record, and reset empties the file. A change
 * reaches the member first, then the file, and is announced last, so a listener that asks back
 * sees the new state. loadInitialValues announces nothing.
 */
#include "app/model/BenefitProxy.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"
#include "platform/text/Json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

#include <tuple>

namespace app {

namespace {

constexpr auto MARKET_FILE = "assets/marketX.txt";
constexpr auto RETIREMENT_GROUP_FILE = "assets/retirementG.txt";
constexpr auto PLAN_CODE_FILE = "assets/ostrelmp.txt";
constexpr auto PLAN_CODE_MEMBER = "id";

std::optional<QVariantMap> readMembers(const QString& path)
{
    // A file that cannot be read counts as the empty text, which is no JSON object, so it ends
    // like a damaged one. A document whose root is an array gives none as well.
    const auto document =
        QJsonDocument::fromJson(platform::runtime().storage().read(path).value_or(""));
    if (!document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}

void writeText(const QString& path, const QByteArray& text)
{
    std::ignore = platform::runtime().storage().write(path, text);
}

void writeJson(const QString& path, const QVariant& value)
{
    writeText(path, platform::toJsonText(value).toUtf8());
}

} // namespace

BenefitProxy::BenefitProxy()
    : CalculatorProxy(NAME)
    , m_market{MARKET_FILE, ApplicationNotifs::UPDATED_MARKET, ApplicationNotifs::RESETTED_MARKET}
    , m_retirementGroup{RETIREMENT_GROUP_FILE, ApplicationNotifs::UPDATED_RETIREMENT_GROUP,
                        ApplicationNotifs::RESET_RETIREMENT_GROUP}
{
}

const BenefitVO& BenefitProxy::benefitVO() const
{
    if (!m_catalogue)
        m_catalogue.emplace();
    return *m_catalogue;
}

void BenefitProxy::loadInitialValues()
{
    load(m_market);
    load(m_retirementGroup);
    const auto plan = readMembers(PLAN_CODE_FILE);
    m_planCode = plan ? plan->value(PLAN_CODE_MEMBER).toString() : OUT_OF_AREA_PLAN_CODE;
}

void BenefitProxy::updateMedicalPlanCode(const QString& code)
{
    m_planCode = code;
    writeJson(PLAN_CODE_FILE, QVariantMap{{PLAN_CODE_MEMBER, code}});
    sendNotification(ApplicationNotifs::UPDATED_OPTIONID);
}

std::optional<MendrelLevelVO> BenefitProxy::getSelectedMendrelLevel() const
{
    // This test must come first: getMendrelLevelId turns an unmapped code into the out-of-area id,
    // so its result alone cannot tell that the code has no level.
    if (!benefitVO().optionMendrelLevelMap.contains(m_planCode))
        return std::nullopt;
    return findById(benefitVO().mendrelLevels, getMendrelLevelId());
}

QString BenefitProxy::getMendrelLevelId() const
{
    return benefitVO().optionMendrelLevelMap.value(m_planCode, MendrelLevelVO::OUT_OF_AREA_ID);
}

void BenefitProxy::setSelectedHealthBenefitTypeVO(const BenefitTypeVO& type)
{
    const QString key = groupKeyFor(type.id);
    QList<BenefitProviderVO> rows;
    for (const BenefitProviderVO& row : benefitVO().benefitProviders) {
        const bool isOfType =
            row.overallGroup == type.overallGroup && row.healthBenefitType == type.id;
        // A row without a group fits whatever the key is. With the key G1, the type's rows of
        // group G1 and those of no group stay, and those of G2 go.
        if (isOfType && (row.group.isEmpty() || row.group == key))
            rows.append(row);
    }
    m_benefitType = type;
    // The list is settled here: selecting another market later does not filter it again until a
    // type is set.
    m_providers = std::move(rows);
    sendNotification(ApplicationNotifs::UPDATED_BENEFIT_TYPE);
}

void BenefitProxy::setSelectedMarketVO(std::optional<MarketVO> market)
{
    select(m_market, std::move(market));
}

void BenefitProxy::resetMarket()
{
    reset(m_market);
}

void BenefitProxy::setSelectedRetirementGroupVO(std::optional<RetirementGroupVO> group)
{
    select(m_retirementGroup, std::move(group));
}

void BenefitProxy::resetRetirementGroup()
{
    reset(m_retirementGroup);
}

template <typename Record>
void BenefitProxy::load(Selection<Record>& selection)
{
    const auto members = readMembers(selection.path);
    selection.isMade = members.has_value();
    if (!members)
        return;

    // Only the texts come back: a market's `isSelected` is stored but never read.
    Record& record = selection.record.emplace();
    // Fields are matched by property name, so a renamed property no longer finds its stored text.
    // A text missing from the file becomes empty, and a property of another type keeps its
    // default.
    for (int index = 0; index < Record::staticMetaObject.propertyCount(); ++index) {
        const QMetaProperty field = Record::staticMetaObject.property(index);
        if (field.typeId() == QMetaType::QString)
            field.writeOnGadget(&record, members->value(field.name()).toString());
    }
}

template <typename Record>
void BenefitProxy::select(Selection<Record>& selection, std::optional<Record> record)
{
    // Assigned before the test, so that choosing none clears the record too, whereas resetMarket
    // alone leaves it.
    selection.record = std::move(record);
    if (!selection.record) {
        reset(selection);
        return;
    }

    selection.isMade = true;
    writeJson(selection.path, QVariant::fromValue(*selection.record));
    sendNotification(selection.updatedNotification);
}

template <typename Record>
void BenefitProxy::reset(Selection<Record>& selection)
{
    selection.isMade = false;
    // The empty text is no JSON object, so the next load finds no selection.
    writeText(selection.path, {});
    sendNotification(selection.resetNotification);
}

QString BenefitProxy::groupKeyFor(const QString& benefitTypeId) const
{
    const auto market = m_market.record.value_or(MarketVO{});
    // An id outside these four falls to the market's medGroup. "Dental" gives dentalGroup, while
    // "Retirement" takes its key from the retirement group and ignores the market.
    const QHash<QString, QString> keysByType{
        {"EAP", market.eapGroup},
        {"Dental", market.dentalGroup},
        {"Vision", market.vision},
        {"Retirement", m_retirementGroup.record.value_or(RetirementGroupVO{}).group},
    };
    return keysByType.value(benefitTypeId, market.medGroup);
}

} // namespace app

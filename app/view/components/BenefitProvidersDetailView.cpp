#include "app/view/components/BenefitProvidersDetailView.h"

#include "app/model/vo/BenefitTypeVO.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"
#include "platform/device/UrlOpener.h"
#include "platform/event/EventDispatcher.h"

#include <array>

namespace app {

using namespace platform;

namespace {

/// What an event of the list opens: a field of the selected provider, after a prefix.
struct Link {
    const char* event;
    const char* prefix;
    QString BenefitProviderVO::*address;
};

constexpr std::array LINKS{
    Link{BenefitProvidersDetailList::CALL_PHONE_NUMBER, "tel:", &BenefitProviderVO::phoneNumber},
    Link{BenefitProvidersDetailList::GOTO_MEMBER_SITE, "", &BenefitProviderVO::memberSite},
    Link{BenefitProvidersDetailList::GOTO_PROVIDER_DIRECTORY, "",
         &BenefitProviderVO::providerDirectory},
};

void open(const Link& link, const std::optional<BenefitProviderVO>& provider)
{
    if (provider)
        runtime().urlOpener().open(QUrl(link.prefix + std::invoke(link.address, *provider)));
}

} // namespace

BenefitProvidersDetailView::BenefitProvidersDetailView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("lblRetirementGroupLabel", m_lblRetirementGroupLabel);
    declarePart("lblRetirementGroup", m_lblRetirementGroup);
    declarePart("grpRetirementGroup", m_grpRetirementGroup);
    declarePart("lstBenefitProvidersDetail", m_list);
}

void BenefitProvidersDetailView::setTitle(const QString& title)
{
    if (m_title.update(title))
        invalidateProperties();
}

void BenefitProvidersDetailView::setRetirementGroup(const QString& label)
{
    if (m_retirementGroup.update(label))
        invalidateProperties();
}

void BenefitProvidersDetailView::setBenefitProviders(const QList<BenefitProviderVO>& providers)
{
    m_providers.assign(providers);
    invalidateProperties();
}

void BenefitProvidersDetailView::changeRetirementGroup()
{
    if (listsRetirementProviders())
        guarded([this] { raiseActionEvent(CHANGE_RETIREMENT_GROUP); });
}

void BenefitProvidersDetailView::manageEventListeners(bool adding, QObject* part)
{
    ScreenView::manageEventListeners(adding, part);
    if (!adding || part != m_list)
        return;
    for (const Link& link : LINKS) {
        addEventListener(part, link.event, this,
                         [this, link] { open(link, m_list->selectedBenefitProviderVO()); });
    }
}

void BenefitProvidersDetailView::commitProperties()
{
    ScreenView::commitProperties();
    if (m_providers.takeChange() && m_list) {
        m_list->setDataProvider(QVariant::fromValue(*m_providers).value<QVariantList>());
        if (!m_providers->isEmpty())
            setPartProperty(m_grpRetirementGroup, "visible", listsRetirementProviders());
    }
    if (m_title.takeChange())
        setPartProperty(m_lblTitle, "text", *m_title);
    if (m_retirementGroup.takeChange())
        setPartProperty(m_lblRetirementGroup, "text", *m_retirementGroup);
}

bool BenefitProvidersDetailView::listsRetirementProviders() const
{
    return m_providers->value(0).overallGroup == BenefitTypeVO::OVERALLGROUP_RETIREMENT;
}

} // namespace app

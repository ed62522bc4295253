/*
 * Shows a provider list with its title and retirement group, and turns list events into addresses
 * for the device to open. The setters only store a value and ask for a commit; commitProperties
 * later writes what has changed to the skin's parts, so several setters can share one pass. The
 * links take a separate path: a table pairs each list event with a function that builds an
 * address, and the handlers are connected when the list is added.
 */
#include "app/view/components/BenefitProvidersDetailView.h"

#include "app/model/vo/BenefitTypeVO.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"
#include "platform/device/UrlOpener.h"
#include "platform/event/EventDispatcher.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>

namespace app {

using namespace platform;

namespace {

/// A number as the content writes it, "(800) 555-0142" or "800-555-0142", as the address that a
/// dialler takes, "tel:800-555-0142". A blank has no place in such an address, and would reach the
/// dialler percent-encoded.
QUrl telephoneAddress(const QString& number)
{
    // A run of separators counts as one, so ") " splits once. The opening bracket of "(800)
    // 555-0142" leaves an empty first part, which has to be skipped or the result would begin with
    // a hyphen. A leading plus sign is kept.
    static const QRegularExpression separators(R"([\s().-]+)");
    QUrl address;
    address.setScheme("tel");
    address.setPath(number.split(separators, Qt::SkipEmptyParts).join('-'));
    return address;
}

/// What an event of the list opens for the selected provider.
struct Link {
    const char* event;
    QUrl (*address)(const BenefitProviderVO&);
};

// A further link needs only a row here, since manageEventListeners connects whatever the table
// holds.
constexpr std::array LINKS{
    Link{BenefitProvidersDetailList::CALL_PHONE_NUMBER,
         [](const BenefitProviderVO& provider) { return telephoneAddress(provider.phoneNumber); }},
    Link{BenefitProvidersDetailList::GOTO_MEMBER_SITE,
         [](const BenefitProviderVO& provider) { return QUrl(provider.memberSite); }},
    Link{BenefitProvidersDetailList::GOTO_PROVIDER_DIRECTORY,
         [](const BenefitProviderVO& provider) { return QUrl(provider.providerDirectory); }},
};

// Does nothing when no provider is selected.
void open(const Link& link, const std::optional<BenefitProviderVO>& provider)
{
    if (provider)
        runtime().urlOpener().open(link.address(*provider));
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
    // A commit is requested here without a comparison, unlike in the setters above, where an equal
    // value asks for none.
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
    // Only the adding of the list matters here; the base class has already dealt with other parts
    // and with removal.
    if (!adding || part != m_list)
        return;
    for (const Link& link : LINKS) {
        // The selection is read when the event comes, not when the handler is connected, so the
        // link opens for the provider selected at that moment.
        addEventListener(part, link.event, this,
                         [this, link] { open(link, m_list->selectedBenefitProviderVO()); });
    }
}

void BenefitProvidersDetailView::commitProperties()
{
    ScreenView::commitProperties();
    if (m_providers.takeChange() && m_list) {
        // Qt's sequence conversion wraps each provider in a QVariant of its own.
        m_list->setDataProvider(QVariant::fromValue(*m_providers).value<QVariantList>());
        // With no providers there is no type to judge by, so the group keeps its present
        // visibility.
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
    // The first provider speaks for the whole list, which holds one benefit type. value(0) returns
    // a default record for an empty list, where at(0) would be out of range.
    return m_providers->value(0).overallGroup == BenefitTypeVO::OVERALLGROUP_RETIREMENT;
}

} // namespace app

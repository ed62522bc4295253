/*
 * Stores the row's provider before the event goes out, so that a listener can read it from
 * selectedBenefitProviderVO().
 */
#include "app/base/components/BenefitProvidersDetailList.h"

#include "platform/event/EventDispatcher.h"

namespace app {

void BenefitProvidersDetailList::report(const QString& eventType, int row)
{
    // A row outside the data yields a default-constructed provider, and m_selected still holds a
    // value.
    m_selected = dataProvider().toList().value(row).value<BenefitProviderVO>();
    platform::dispatchEvent(this, platform::Event(eventType));
}

} // namespace app

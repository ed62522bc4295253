#include "kit/ui/MediatedComponent.h"

#include "kit/ui/ViewEvents.h"
#include "platform/core/Tracked.h"

namespace kit {

MediatedComponent::MediatedComponent(int index, QQuickItem* parent)
    : SkinnableComponent(parent)
    , m_index(index)
{
    declarePart("contentGroup", m_contentGroup);
}

void MediatedComponent::setMediator(const QString& mediator)
{
    platform::updateAndNotify(this, m_mediator, mediator, &MediatedComponent::mediatorChanged);
}

void MediatedComponent::setIndex(int index)
{
    m_index = index;
    emit indexChanged();
}

void MediatedComponent::raiseNavEvent(const QString& action, bool bubbles)
{
    ViewEvents::raiseNavEvent(*this, action, bubbles);
}

} // namespace kit

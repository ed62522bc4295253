/*
 * Links the parts of a view's skin to the view as they arrive: value changes of the controls come
 * back as update events, and radio groups learn where to look for their buttons.
 */
#include "kit/ui/mobile/MobileBaseView.h"

#include "kit/event/GlobalBaseEvent.h"
#include "kit/interfaces/IValueChangingControl.h"
#include "kit/ui/ViewEvents.h"
#include "kit/ui/controls/RadioButtonGroup.h"
#include "platform/event/EventDispatcher.h"

namespace kit {

MobileBaseView::MobileBaseView(QString mediator, int index)
    : m_mediator(std::move(mediator))
    , m_index(index)
{
    declarePart("contentGroup", m_contentGroup);
}

void MobileBaseView::setIndex(int index)
{
    m_index = index;
    emit indexChanged();
}

void MobileBaseView::manageEventListeners(bool adding, QObject* part)
{
    if (adding && qobject_cast<IValueChangingControl*>(part)) {
        // An override of raiseUpdateEvent() is reached as well, since a pointer to a virtual
        // method calls the override.
        platform::addEventListener(part, GlobalBaseEvent::VALUE_CHANGED, this,
                                   &MobileBaseView::raiseUpdateEvent);
    }
}

void MobileBaseView::raiseUpdateEvent(platform::Event& valueChanged)
{
    ViewEvents::raiseUpdateEvent(*this, valueChanged);
}

void MobileBaseView::raiseNavEvent(const QString& action, bool bubbles)
{
    ViewEvents::raiseNavEvent(*this, action, bubbles);
}

void MobileBaseView::raiseActionEvent(const QString& action, bool bubbles, const QVariant& value)
{
    ViewEvents::raiseActionEvent(*this, action, bubbles, value);
}

void MobileBaseView::partAdded(const QString&, QObject* part)
{
    manageEventListeners(true, part);
    // Until it has this pointer, a group drops a value written to it and only stores its list of
    // items.
    if (auto* group = qobject_cast<RadioButtonGroup*>(part))
        group->parentComponent = this;
}

void MobileBaseView::partRemoved(const QString&, QObject* part)
{
    manageEventListeners(false, part);
}

} // namespace kit

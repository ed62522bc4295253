/*
 * Raises kit events on a view and keeps no state between calls. A navigation is dropped while the
 * view is not shown, an action goes out regardless, and an update is built from the control whose
 * event has arrived.
 */
#include "kit/ui/ViewEvents.h"

#include "kit/event/ActionEvent.h"
#include "kit/event/NavigationEvent.h"
#include "kit/event/UpdateEvent.h"
#include "kit/interfaces/IValueChangingControl.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/navigation/View.h"

using platform::dispatchEvent;

namespace kit::ViewEvents {

void raiseNavEvent(QObject& view, const QString& action, bool bubbles)
{
    if (!platform::isShown(&view))
        return;
    dispatchEvent(&view, NavigationEvent(NavigationEvent::NAVIGATE, bubbles, false, action));
}

void raiseActionEvent(QObject& view, const QString& action, bool bubbles, const QVariant& value)
{
    dispatchEvent(&view, ActionEvent(ActionEvent::DO_ACTION, bubbles, false, action, value));
}

void raiseUpdateEvent(QObject& view, const platform::Event& valueChanged)
{
    // This is the object that the listener sits on, so the listener belongs on the control itself
    // and not on an ancestor.
    QObject* part = valueChanged.currentTarget();
    const auto* control = qobject_cast<IValueChangingControl*>(part);
    if (!control || control->variableName().isEmpty())
        return;

    // Below -1 everything becomes -1: index 2 gives INDEXEDUPDATE with 2, index -5 gives UPDATE
    // with -1.
    const int index = std::max(control->index(), -1);
    const auto type = index >= 0 ? UpdateEvent::INDEXEDUPDATE : UpdateEvent::UPDATE;
    dispatchEvent(
        &view,
        UpdateEvent(type, true, false, control->variableName(), part->property("value"), index));
}

} // namespace kit::ViewEvents

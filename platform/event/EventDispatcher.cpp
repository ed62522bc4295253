/*
 * Keeps an object's listeners in a child object of it and walks an event from its target up
 * through the containers. add() keeps the list sorted by priority, remove() only clears owners,
 * and deliver() skips listeners without an owner. Cleared entries stay in the list until the next
 * add() on that target.
 */
#include "platform/event/EventDispatcher.h"

#include "platform/core/Error.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

QObject* containerOf(const QObject* object)
{
    const auto* item = qobject_cast<const QQuickItem*>(object);
    // The visual parent comes first; an object without one falls back to its QObject parent.
    return item && item->parentItem() ? item->parentItem() : object->parent();
}

} // namespace

void EventDispatcher::add(QObject* target, const QString& type, QObject* owner, Handler handler,
                          int priority)
{
    EventDispatcher* dispatcher = find(target);
    auto& listeners = (dispatcher ? dispatcher : new EventDispatcher(target))->m_listeners;

    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    // Priorities 10, 5, 0 and a new 5 give 10, 5, 5, 0, the new one after its equal.
    const auto firstLower = std::ranges::find_if(
        listeners, [priority](const auto& listener) { return listener->priority < priority; });
    listeners.insert(firstLower,
                     std::make_shared<Listener>(type, owner, std::move(handler), priority));
}

void EventDispatcher::remove(QObject* target, const QObject* owner, const QString& type)
{
    const EventDispatcher* dispatcher = find(target);
    if (!dispatcher)
        return;
    // Disowning also silences the listener in a delivery that is under way.
    for (const auto& listener : dispatcher->m_listeners) {
        if (listener->owner == owner && (type.isEmpty() || listener->type == type))
            listener->owner.clear();
    }
}

bool EventDispatcher::dispatch(QObject* target, Event& event)
{
    // A second raise runs on a clone, so the caller learns its outcome from the return value
    // alone; the event passed in keeps its earlier state.
    if (std::exchange(event.m_raised, true))
        return dispatch(target, *event.clone());

    // The route is fixed first: a listener may take the target off the display.
    QList<QPointer<QObject>> route{target};
    while (QObject* container = event.bubbles() ? containerOf(route.last()) : nullptr)
        route.append(container);

    event.m_target = target;
    for (const QPointer<QObject>& stop : std::as_const(route)) {
        if (event.m_reach != Event::Reach::Everybody)
            break;
        event.m_currentTarget = stop;
        if (const EventDispatcher* dispatcher = stop ? find(stop) : nullptr)
            dispatcher->deliver(event);
    }
    return !event.isDefaultPrevented();
}

EventDispatcher* EventDispatcher::find(const QObject* target)
{
    // Direct children only, or a nested object's dispatcher could be taken for the target's own.
    return target->findChild<EventDispatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

void EventDispatcher::deliver(Event& event) const
{
    // A handler may add listeners or destroy the target, so the loop runs on a copy. The copied
    // pointers share their Listener, so an owner cleared meanwhile is still noticed.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) {
        if (event.m_reach == Event::Reach::Nobody)
            return;
        if (listener->owner && listener->type == event.type())
            guarded([&] { listener->handler(event); });
    }
}

} // namespace platform

#pragma once

#include "platform/event/Event.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// The listeners of one object. Any QObject gets one with its first listener, so plain QML items
/// take part as components do. Use it through the functions below.
class EventDispatcher : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(Event&)>;

    static void add(QObject* target, const QString& type, QObject* owner, Handler handler,
                    int priority);
    static void remove(QObject* target, const QObject* owner, const QString& type);
    static bool dispatch(QObject* target, Event& event);

private:
    struct Listener {
        QString type;
        QPointer<QObject> owner;
        Handler handler;
        int priority;
    };

    using QObject::QObject;

    static EventDispatcher* find(const QObject* target);
    void deliver(Event& event) const;

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

namespace detail {

inline EventDispatcher::Handler toHandler(std::function<void()> function)
{
    return [function = std::move(function)](Event&) { function(); };
}

template <typename E>
EventDispatcher::Handler toHandler(std::function<void(E&)> function)
{
    return [function = std::move(function)](Event& event) {
        if (auto* typed = dynamic_cast<E*>(&event))
            function(*typed);
    };
}

/// Binds a member function that takes an event, or nothing, to its object.
template <typename Object, typename Base, typename... E>
std::function<void(E...)> bound(Object* object, void (Base::*method)(E...))
{
    return std::bind_front(method, object);
}

} // namespace detail

/// Calls `handler` for each event of `type` that reaches `target`, for as long as `owner` lives.
/// The handler is a callable or a member function of the owner, and takes the event's class by
/// reference, or nothing. Higher priorities run first, equal ones in the order added.
template <typename Owner, typename Handler>
void addEventListener(QObject* target, const QString& type, Owner* owner, Handler handler,
                      int priority = 0)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        addEventListener(target, type, owner, detail::bound(owner, handler), priority);
    else
        EventDispatcher::add(target, type, owner,
                             detail::toHandler(std::function(std::move(handler))), priority);
}

/// Ends the listeners that `owner` has on `target`: those of one type, or all of them.
inline void removeEventListeners(QObject* target, const QObject* owner, const QString& type = {})
{
    EventDispatcher::remove(target, owner, type);
}

/// Delivers the event to the target's listeners and, if it bubbles, to those of each container in
/// turn. Returns false when a listener prevented the default.
template <typename E>
bool dispatchEvent(QObject* target, E&& event)
{
    return EventDispatcher::dispatch(target, event);
}

} // namespace platform

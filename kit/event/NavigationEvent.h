/*
 * Pairs an event type with an action text, which listeners read from the public field.
 */
#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Asks for a navigation action, such as "/actions/back".
class NavigationEvent : public platform::Event {
public:
    static constexpr auto NAVIGATE = "navigate";
    static constexpr auto GESTURE_NAVIGATE = "mobileGestureNavigate";

    explicit NavigationEvent(QString type, bool bubbles = false, bool cancelable = false,
                             QString action = {})
        : Event(std::move(type), bubbles, cancelable)
        , action(std::move(action))
    {
    }

    // Passes on all four constructor arguments; a field added later must be added here too, or
    // copies lose it.
    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<NavigationEvent>(type(), bubbles(), cancelable(), action);
    }

    QString action;
};

} // namespace kit

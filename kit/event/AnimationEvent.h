/*
 * Defines an event whose `transitionType` is set after construction, not through the constructor.
 * clone() therefore copies it by hand, and a further field would need the same.
 */
#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Reports on an animation that a view plays.
class AnimationEvent : public platform::Event {
public:
    static constexpr auto FINISHED_ANIMATION = "animationOrTransitionHasEnded";
    static constexpr auto UPDATE_TRANSITION_TYPE = "updateTransitionType";

    using Event::Event;

    std::unique_ptr<Event> clone() const override
    {
        auto copy = std::make_unique<AnimationEvent>(type(), bubbles(), cancelable());
        copy->transitionType = transitionType;
        return copy;
    }

    QString transitionType;
};

} // namespace kit

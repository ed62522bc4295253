#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Reports that a control or a view was validated.
class ValidationEvent : public platform::Event {
public:
    static constexpr auto VALIDATE_CONTROL = "validateControl";
    static constexpr auto VALIDATE_VIEW = "validateView";

    using Event::Event;

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<ValidationEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace kit

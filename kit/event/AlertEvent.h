#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Reports that an alert opened or was answered. The action tells which alert it was.
class AlertEvent : public platform::Event {
public:
    static constexpr auto OPEN_ALERT = "openAlert";
    static constexpr auto CLOSE_ALERT = "closeAlert";
    static constexpr auto CANCEL_ALERT = "cancelAlert";

    explicit AlertEvent(QString type, bool bubbles = false, bool cancelable = false,
                        QString action = {})
        : Event(std::move(type), bubbles, cancelable)
        , action(std::move(action))
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<AlertEvent>(type(), bubbles(), cancelable(), action);
    }

    QString action;
};

} // namespace kit

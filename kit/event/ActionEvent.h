#pragma once

#include "platform/event/Event.h"

#include <QVariant>

namespace kit {

/// Asks a view's mediator to do something. The view chooses the action's name.
class ActionEvent : public platform::Event {
public:
    static constexpr auto DO_ACTION = "doAction";

    explicit ActionEvent(QString type, bool bubbles = false, bool cancelable = false,
                         QString action = {}, QVariant value = {})
        : Event(std::move(type), bubbles, cancelable)
        , action(std::move(action))
        , value(std::move(value))
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<ActionEvent>(type(), bubbles(), cancelable(), action, value);
    }

    QString action;
    QVariant value;
};

} // namespace kit

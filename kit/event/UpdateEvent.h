#pragma once

#include "platform/event/Event.h"

#include <QVariant>

namespace kit {

/// Reports the new value of a model variable, or of one element of a repeated variable.
class UpdateEvent : public platform::Event {
public:
    static constexpr auto UPDATE = "update";
    static constexpr auto INDEXEDUPDATE = "indexedUpdate";

    explicit UpdateEvent(QString type, bool bubbles = false, bool cancelable = false,
                         QString variableName = {}, QVariant value = {}, int index = -1)
        : Event(std::move(type), bubbles, cancelable)
        , variableName(std::move(variableName))
        , value(std::move(value))
        , index(index)
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<UpdateEvent>(type(), bubbles(), cancelable(), variableName, value,
                                             index);
    }

    QString variableName;
    QVariant value;
    int index;
};

} // namespace kit

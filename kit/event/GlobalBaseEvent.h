#pragma once

#include "platform/event/Event.h"

#include <QVariant>

namespace kit {

/// Reports that a control's value changed, or that a button raised its own event.
class GlobalBaseEvent : public platform::Event {
public:
    static constexpr auto VALUE_CHANGED = "valueChanged";
    static constexpr auto RAISE_EVENT_INVOKED = "raiseEventInvoked";
    static constexpr auto NAVIGATE_TO_HOW_IT_WORKS = "navigateToHowItWorks";
    static constexpr auto OPEN_POPUP = "openPopup";

    explicit GlobalBaseEvent(QString type, bool bubbles = false, bool cancelable = false,
                             QString subType = {})
        : Event(std::move(type), bubbles, cancelable)
        , raisedEventSubType(std::move(subType))
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<GlobalBaseEvent>(type(), bubbles(), cancelable(),
                                                 raisedEventSubType);
    }

    /// The sender fills in the target and the value. A clone starts without them.
    QVariant raisedEventTarget = QString("");
    QVariant raisedEventValue;
    QString raisedEventSubType;
};

} // namespace kit

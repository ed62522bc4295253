/*
 * Defines an event that names a view and points to it. Both go through the constructor, so clone()
 * can pass them on in one call and a copy refers to the same view.
 */
#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Carries a view's request for its mediator up to the shell.
class GlobalLumenoEvent : public platform::Event {
public:
    static constexpr auto REGISTER_MEDIATOR = "postCreationCompleteMediatorRegistration";
    static constexpr auto VIEW_CREATED = "viewCreated";
    static constexpr auto VIEW_ACTIVATED = "viewActivated";

    explicit GlobalLumenoEvent(QString type, bool bubbles = false, bool cancelable = false,
                               QString viewCreatedName = {}, QObject* viewCreated = nullptr)
        : Event(std::move(type), bubbles, cancelable)
        , viewCreatedName(std::move(viewCreatedName))
        , viewCreated(viewCreated)
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<GlobalLumenoEvent>(type(), bubbles(), cancelable(), viewCreatedName,
                                                   viewCreated);
    }

    QString viewCreatedName;
    // Does not own the view, and turns null when the view is destroyed, so test it before use.
    QPointer<QObject> viewCreated;
};

} // namespace kit

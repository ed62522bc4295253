/*
 * Copies an event's name and flags but none of its delivery state, so a clone starts undelivered.
 */
#include "platform/event/Event.h"

namespace platform {

Event::Event(QString type, bool bubbles, bool cancelable)
    : m_type(std::move(type))
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{
}

std::unique_ptr<Event> Event::clone() const
{
    return std::make_unique<Event>(m_type, m_bubbles, m_cancelable);
}

} // namespace platform

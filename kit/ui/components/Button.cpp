/*
 * Announces the button to a screen reader when it gains the focus, and turns the release of Enter
 * into two bubbling events.
 */
#include "kit/ui/components/Button.h"

#include "kit/accessibility/AccessibilityUtils.h"
#include "kit/event/GlobalBaseEvent.h"
#include "platform/event/EventDispatcher.h"

namespace kit {

Button::Button(QQuickItem* parent)
    : StyledButton(parent)
{
    connect(this, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
        if (hasFocus)
            AccessibilityUtils::say("Button, " + (label().isEmpty() ? accessibleName() : label()));
    });
}

void Button::keyReleaseEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Any other key, or Enter without a raisedEvent, stays unaccepted and so passes on to the
    // parent item.
    event->setAccepted(isEnter && !m_raisedEvent.isEmpty());
    // A held key sends repeated releases; only the final one raises the events.
    if (!event->isAccepted() || event->isAutoRepeat())
        return;

    platform::dispatchEvent(this, platform::Event(m_raisedEvent, true));
    GlobalBaseEvent invoked(GlobalBaseEvent::RAISE_EVENT_INVOKED, true);
    invoked.raisedEventTarget = m_raisedEvent;
    platform::dispatchEvent(this, invoked);
}

} // namespace kit

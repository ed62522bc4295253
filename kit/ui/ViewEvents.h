#pragma once

#include <QVariant>

namespace platform {
class Event;
}

/// How a view speaks to its mediator and to the shell, whichever base it has.
namespace kit::ViewEvents {

/// Nothing, from a screen that has left the display: the state has moved on without it.
void raiseNavEvent(QObject& view, const QString& action, bool bubbles);
void raiseActionEvent(QObject& view, const QString& action, bool bubbles, const QVariant& value);

/// Answers a control's "valueChanged" with a bubbling update of the variable that it edits.
void raiseUpdateEvent(QObject& view, const platform::Event& valueChanged);

} // namespace kit::ViewEvents

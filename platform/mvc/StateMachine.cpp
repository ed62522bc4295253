/*
 * Moves between named states when an ACTION notification's type matches a transition of the
 * current one. onRegister() makes the first move; until then no state is current and actions are
 * dropped.
 */
#include "platform/mvc/StateMachine.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {

// m_initial refers into m_states, so m_states must be declared first and stay unchanged. Looking
// up each target here keeps a later move from meeting an unknown name.
StateMachine::StateMachine(QList<State> states, const QString& initial)
    : Mediator(NAME)
    , m_states(std::move(states))
    , m_initial(stateNamed(initial))
{
    for (const State& state : m_states) {
        for (const QString& target : state.transitions)
            stateNamed(target);
    }
}

QStringList StateMachine::listNotificationInterests() const
{
    return {ACTION};
}

void StateMachine::handleNotification(const Notification& notification)
{
    if (m_current && m_current->transitions.contains(notification.type))
        moveTo(stateNamed(m_current->transitions.value(notification.type)));
}

void StateMachine::onRegister()
{
    moveTo(m_initial);
}

const State& StateMachine::stateNamed(const QString& name) const
{
    const auto state = std::ranges::find(m_states, name, &State::name);
    if (state == m_states.end())
        throw Error(QString("The state machine has no state named \"%1\".").arg(name));
    return *state;
}

void StateMachine::moveTo(const State& target)
{
    // A move from A to B sends A's exiting, B's entering, B's changed, then CHANGED. m_current is
    // still A during the first two, so an action sent then is judged by A's transitions.
    if (m_current)
        announce(m_current->exiting, *m_current);
    announce(target.entering, target);
    m_current = &target;
    announce(target.changed, target);
    announce(CHANGED, target);
}

void StateMachine::announce(const QString& name, const State& state) const
{
    if (!name.isEmpty())
        sendNotification(name, state, state.name);
}

} // namespace platform

#pragma once

#include "platform/mvc/Mediator.h"

#include <QHash>
#include <QList>

namespace platform {

/// One state of a machine, with the notifications that it sends (none where the name is empty).
struct State {
    QString name;
    QString entering;
    QString exiting;
    QString changed;
    QHash<QString, QString> transitions; ///< From an action to the name of its target.
};

/// A finite-state machine driven by notifications. It enters its initial state when registered.
class StateMachine : public Mediator {
public:
    static constexpr auto NAME = "StateMachine";
    /// Asks for a move; the type is the action. An action without a transition is dropped.
    static constexpr auto ACTION = "/stateMachine/action";
    /// Follows every move; the body is the new State and the type its name.
    static constexpr auto CHANGED = "/stateMachine/changed";

    /// Throws if the initial state or the target of a transition is not among the states.
    StateMachine(QList<State> states, const QString& initial);

    QStringList listNotificationInterests() const override;
    void handleNotification(const Notification& notification) override;
    void onRegister() override;

private:
    const State& stateNamed(const QString& name) const;
    void moveTo(const State& target);
    void announce(const QString& name, const State& state) const;

    const QList<State> m_states;
    const State& m_initial;
    const State* m_current = nullptr;
};

} // namespace platform

#pragma once

#include "platform/mvc/Notifier.h"

#include <vector>

namespace platform {

/// A stateless piece of work, made anew for each notification that it is mapped to.
class Command : public Notifier {
public:
    virtual void execute(const Notification& notification) = 0;
};

/// Runs its sub-commands in order, each with the same notification.
class MacroCommand : public Command {
public:
    void execute(const Notification& notification) final;

protected:
    /// Names the sub-commands. It runs before the first of them, with the facade at hand.
    virtual void initializeMacroCommand() = 0;

    template <typename C>
    void addSubCommand()
    {
        m_subCommands.push_back(commandClass<C>());
    }

private:
    std::vector<CommandClass> m_subCommands;
};

} // namespace platform

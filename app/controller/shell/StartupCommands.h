#pragma once

#include "platform/mvc/Command.h"

/// The start-up sequence. It runs once, from end to end, before the first frame.
namespace app {

/// Completes the command map, then prepares the model, the view and the state machine in that
/// order: the mediators find every proxy, and hear the machine enter its first state.
class StartupCommand final : public platform::MacroCommand {
protected:
    void initializeMacroCommand() override;
};

/// Registers the proxies, loads what is stored, and asks for a registered device's new messages.
class PrepModelCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Registers the mediator of the application object in the body.
class PrepViewCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

#pragma once

#include "platform/mvc/Command.h"

/// The commands that build the navigation state machine and keep the model in step with it.
namespace app {

/// Builds the machine, which enters the home state at once.
class InjectFSMCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Records the machine's new state, and reports its page to the analytics service.
class ChangedFSMStateCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;

private:
    /// Empty for a state that has no page.
    QString pageOf(const QString& state) const;
};

/// Runs before a state becomes the current one. No state needs preparing.
class EnteringFSMStateCommand final : public platform::Command {
public:
    void execute(const platform::Notification&) override {}
};

/// Runs before a state is left. No state needs cleaning up.
class ExitingFSMStateCommand final : public platform::Command {
public:
    void execute(const platform::Notification&) override {}
};

/// Hands the pair in the body to the navigation model.
class UpdateNavigationCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

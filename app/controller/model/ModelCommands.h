#pragma once

#include "platform/mvc/Command.h"

/// The commands that turn a request into a call on a proxy. A body of the wrong type counts as
/// none.
namespace app {

/// Maps the requests to the model, ServiceFailedCommand's among them, to their commands. Call it
/// before any mediator is registered, so that the model has changed when a mediator hears of it.
void registerModelCommands(platform::Facade& facade);

/// Sends the RegistrationVO to the registration service.
class RegisterDeviceCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Carries out the inbox action that the pair names.
class UpdateMessageCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Adds a copy of the MessageVO to the inbox.
class AddMessageCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Starts a fetch, if the device is registered.
class GetNewMessagesCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Selects the market of that id. "-1" clears the selection, and an unknown id changes nothing.
class UpdateMarketCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Forgets the stored market.
class ChangeMarketCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Selects a retirement group, as UpdateMarketCommand does a market.
class UpdateRetirementGroupCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Lists the providers of the BenefitTypeVO.
class UpdateBenefitTypeCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Shows the restoration plan's row for the number 1, and hides it for anything else.
class UpdateRestorationCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// The same for the executive retirement plan's row.
class UpdateSERPCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Stores the medical plan code. One that the catalogue lacks counts as the out-of-area plan.
class UpdateOptionIdCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

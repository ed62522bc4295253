#pragma once

#include "platform/mvc/Command.h"

/// The commands that CalculatorFacade registers. They drive CalculatorProxy and UserProxy, and each
/// does nothing when a proxy or the body that it needs is missing.
namespace kit {

/// Logs in with the body, a LoginVO.
class LoginCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Registers the account that the body, a RegisterVO, describes.
class RegisterCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Logs the user out.
class LogoutCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Loads the calculator's data and the user's profile names, and leaves no profile current.
class InitialiseCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Retrieves the profile that the body names, and makes it current at once.
class UserDataRetrieveCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Leaves no profile current after a retrieval has failed.
class UserDataRetrieveCompleteCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Saves under the profile name in the body, and makes it current at once.
class UserDataSaveCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Fetches the user's profile names.
class UserInfoRetrieveCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// After a save under a new name, fetches the names again or, if it failed, forgets the name.
class UserDataSaveCompleteCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Deletes the profile that the body names.
class UserInfoDeleteCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Saves the user's action list.
class ListSaveCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace kit

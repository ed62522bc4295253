#pragma once

#include "platform/mvc/Command.h"

namespace app {

/// Answers a screen's id with its links, a `QList<DecisionTreeLinkVO>`.
class DecisionTreeGetLinksCommand : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

/// Answers a screen's id with a `std::shared_ptr<DecisionTreeScreenVO>` whose text holds the
/// amounts of the employee's coverage level.
class DecisionTreeGetScreenCommand : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

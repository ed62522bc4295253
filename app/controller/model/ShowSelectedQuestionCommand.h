#pragma once

#include "platform/mvc/Command.h"

namespace app {

/// Records the help question in the body, a `HelpQuestionVO*`, and goes to its answer.
class ShowSelectedQuestionCommand : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

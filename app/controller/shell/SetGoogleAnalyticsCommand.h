#pragma once

#include "platform/mvc/Command.h"

namespace app {

/// Reports the page that the body names. A body that is empty or no text reports nothing.
class SetGoogleAnalyticsCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;
};

} // namespace app

#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/MessageView.h"

namespace app {

/// Drives the MessageView.
class MessageMediator : public ViewMediator<MessageView> {
public:
    static constexpr auto NAME = "MessageMediator";

    explicit MessageMediator(MessageView& view);

private:
    void setUp() override;
};

} // namespace app

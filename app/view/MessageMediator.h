#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/MessageView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Shows the message that was opened last, and goes home once it is deleted.
class MessageMediator : public ViewMediator<MessageView> {
public:
    static constexpr auto NAME = "MessageMediator";

    explicit MessageMediator(MessageView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
};

} // namespace app

#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/RegistrationView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Turns a submitted form into a registered device. It gets a token from the push service, or in
/// developer mode from the form, and hands the completed record to the model.
class RegistrationMediator : public ViewMediator<RegistrationView> {
public:
    static constexpr auto NAME = "RegistrationMediator";

    explicit RegistrationMediator(RegistrationView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
    void submit();
    void acceptToken(const QString& token, bool isPushEnabled);
    void registerDevice(const QString& token);
};

} // namespace app

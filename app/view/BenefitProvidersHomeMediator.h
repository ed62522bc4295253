#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersHomeView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Fills the chooser of a benefit type, and moves on to the chosen type's providers if it has any.
class BenefitProvidersHomeMediator : public ViewMediator<BenefitProvidersHomeView> {
public:
    static constexpr auto NAME = "BenefitProvidersHomeMediator";

    explicit BenefitProvidersHomeMediator(BenefitProvidersHomeView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
    void showMarket();
    void showProviders();
};

} // namespace app

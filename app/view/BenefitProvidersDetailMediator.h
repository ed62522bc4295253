#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersDetailView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Fills the provider screen once, and leaves it when the retirement group is reset.
class BenefitProvidersDetailMediator : public ViewMediator<BenefitProvidersDetailView> {
public:
    static constexpr auto NAME = "BenefitProvidersDetailMediator";

    explicit BenefitProvidersDetailMediator(BenefitProvidersDetailView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
};

} // namespace app

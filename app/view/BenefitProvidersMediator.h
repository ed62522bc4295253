#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersView.h"

namespace app {

/// Brings up the mediators of the tab's chooser and tab bar.
class BenefitProvidersMediator : public ViewMediator<BenefitProvidersView> {
public:
    static constexpr auto NAME = "BenefitProvidersMediator";

    explicit BenefitProvidersMediator(BenefitProvidersView& view);

private:
    void setUp() override;
};

} // namespace app

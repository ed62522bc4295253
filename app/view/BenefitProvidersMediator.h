#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersView.h"

namespace app {

/// Drives the BenefitProvidersView.
class BenefitProvidersMediator : public ViewMediator<BenefitProvidersView> {
public:
    static constexpr auto NAME = "BenefitProvidersMediator";

    explicit BenefitProvidersMediator(BenefitProvidersView& view);

private:
    void setUp() override;
};

} // namespace app

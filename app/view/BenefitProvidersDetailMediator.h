#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersDetailView.h"

namespace app {

/// Drives the BenefitProvidersDetailView.
class BenefitProvidersDetailMediator : public ViewMediator<BenefitProvidersDetailView> {
public:
    static constexpr auto NAME = "BenefitProvidersDetailMediator";

    explicit BenefitProvidersDetailMediator(BenefitProvidersDetailView& view);

private:
    void setUp() override;
};

} // namespace app

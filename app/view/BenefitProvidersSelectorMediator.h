#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/BenefitProvidersSelectorView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Fills the retirement-group selector once, and hands the chosen group to the model.
class BenefitProvidersSelectorMediator : public ViewMediator<BenefitProvidersSelectorView> {
public:
    static constexpr auto NAME = "BenefitProvidersSelectorMediator";

    explicit BenefitProvidersSelectorMediator(BenefitProvidersSelectorView& view);

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
};

} // namespace app

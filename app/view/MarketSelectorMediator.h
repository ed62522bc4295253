#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/MarketSelectorView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Knows what the market selector's actions mean for the model. It neither fills the view nor
/// listens to it: both are for the screen that places the selector.
class MarketSelectorMediator : public ViewMediator<MarketSelectorView> {
public:
    static constexpr auto NAME = "MarketSelectorMediator";

    explicit MarketSelectorMediator(MarketSelectorView& view);

    void onAction(kit::ActionEvent& event);

private:
    void setUp() override {}
};

} // namespace app

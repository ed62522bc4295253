#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/HelpView.h"

namespace kit {
class ActionEvent;
}

namespace app {

/// Fills the help screen, and passes on the chosen question and the list's position.
class HelpMediator : public ViewMediator<HelpView> {
public:
    static constexpr auto NAME = "HelpMediator";

    explicit HelpMediator(HelpView& view);

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);
};

} // namespace app

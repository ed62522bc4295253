#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/HelpDetailsView.h"

namespace app {

/// Shows the question that was chosen last.
class HelpDetailsMediator : public ViewMediator<HelpDetailsView> {
public:
    static constexpr auto NAME = "HelpDetailsMediator";

    explicit HelpDetailsMediator(HelpDetailsView& view);

private:
    void setUp() override;
};

} // namespace app

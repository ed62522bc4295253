#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/HomeView.h"

namespace app {

/// Drives the HomeView.
class HomeMediator : public ViewMediator<HomeView> {
public:
    static constexpr auto NAME = "HomeMediator";

    explicit HomeMediator(HomeView& view);

private:
    void setUp() override;
};

} // namespace app

#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/UseOstrelVelderView.h"

namespace app {

/// Drives the UseOstrelVelderView.
class UseOstrelVelderMediator : public ViewMediator<UseOstrelVelderView> {
public:
    static constexpr auto NAME = "UseOstrelVelderMediator";

    explicit UseOstrelVelderMediator(UseOstrelVelderView& view);

private:
    void setUp() override;
};

} // namespace app

#pragma once

#include "app/view/components/ScreenView.h"

namespace app {

class HomeView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto STATE_NO_MARKET_OR_BENEFIT_OPTIONS = "noMarketOrBenefitOptionsState";

    using ScreenView::ScreenView;
};

} // namespace app

#pragma once

#include "app/view/components/ScreenView.h"

namespace app {

class BenefitProvidersView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenView::ScreenView;
};

} // namespace app

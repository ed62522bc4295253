#pragma once

#include "app/view/components/BenefitProvidersHomeView.h"
#include "app/view/components/ScreenView.h"

namespace app {

/// The Benefit Providers tab: the chooser of a benefit type above the tab bar.
class BenefitProvidersView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BenefitProvidersView(QQuickItem* parent = nullptr);

    BenefitProvidersHomeView* benefitProvidersHomeView() const { return m_homeView; }

private:
    QPointer<BenefitProvidersHomeView> m_homeView;
};

} // namespace app

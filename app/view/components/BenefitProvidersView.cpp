/*
 * Binds the nested chooser to a member, through which its getter exposes it.
 */
#include "app/view/components/BenefitProvidersView.h"

namespace app {

BenefitProvidersView::BenefitProvidersView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("benefitProvidersHomeView", m_homeView);
}

} // namespace app

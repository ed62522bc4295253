/*
 * Binds the navigation bar from the skin and finds the bridge by casting the owner, null for
 * another kind.
 */
#include "app/view/components/ScreenView.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

ScreenView::ScreenView(QQuickItem* parent)
    : ValueChangingDynamicView(parent)
{
    declarePart("navigationView", m_navigationView);
}

ViewBridge* ScreenView::bridge() const
{
    return qobject_cast<ViewBridge*>(owner());
}

} // namespace app

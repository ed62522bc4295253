#include "app/view/HomeMediator.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

HomeMediator::HomeMediator(HomeView& view)
    : ViewMediator(NAME, view)
{
}

void HomeMediator::setUp()
{
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

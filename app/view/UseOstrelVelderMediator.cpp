#include "app/view/UseOstrelVelderMediator.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

UseOstrelVelderMediator::UseOstrelVelderMediator(UseOstrelVelderView& view)
    : ViewMediator(NAME, view)
{
}

void UseOstrelVelderMediator::setUp()
{
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

#include "app/view/MessageMediator.h"

#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

MessageMediator::MessageMediator(MessageView& view)
    : ViewMediator(NAME, view)
{
}

void MessageMediator::setUp()
{
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

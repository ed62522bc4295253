/*
 * Fills the screen once from the model's selected question, then starts the tab bar and styles the
 * action bar. It listens for nothing afterwards.
 */
#include "app/view/HelpDetailsMediator.h"

#include "app/model/HelpProxy.h"
#include "app/view/components/mobileviewbridge/ViewBridge.h"

namespace app {

HelpDetailsMediator::HelpDetailsMediator(HelpDetailsView& view)
    : ViewMediator(NAME, view)
{
}

void HelpDetailsMediator::setUp()
{
    view().setVo(proxy<HelpProxy>().selectedQuestionVO());
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

} // namespace app

/*
 * Fills the help list from the model and turns the view's two actions into notifications: a chosen
 * question and a new scroll position. The position comes from the navigation model, so a view made
 * anew can start where the last one stood.
 */
#include "app/view/HelpMediator.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/NavigationNotifs.h"
#include "app/model/HelpProxy.h"
#include "app/model/NavigationProxy.h"
#include "app/view/components/mobileviewbridge/ViewBridge.h"
#include "kit/event/ActionEvent.h"

namespace app {

HelpMediator::HelpMediator(HelpView& view)
    : ViewMediator(NAME, view)
{
}

void HelpMediator::setUp()
{
    view().setScrollPositionVO(proxy<NavigationProxy>().vo().scrollPositionsHelpList());
    view().setHelpVO(&proxy<HelpProxy>().helpVO());
    listen(&view(), kit::ActionEvent::DO_ACTION, &HelpMediator::onAction);
    registerSubView(view().navigationView());
    view().bridge()->setupActionBarStyle();
}

void HelpMediator::onAction(kit::ActionEvent& event)
{
    if (event.action == HelpView::SELECTED_QUESTION_CHANGED) {
        sendNotification(ApplicationNotifs::SHOW_SELECTED_QUESTION_DETAIL, event.value);
    } else if (event.action == HelpView::UPDATE_SCROLL_POSITION) {
        // HomeMediator sends its list's position with the same notification, so the pair's name
        // has to tell which list moved.
        sendNotification(
            NavigationNotifs::UPDATE,
            kit::NameValuePairVO(ApplicationNotifs::UPDATE_SCROLL_POSITION_HELPLIST, event.value));
    }
}

} // namespace app

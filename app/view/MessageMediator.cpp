/*
 * Fills the message view with the selected message at set-up, forwards its wish to delete as a
 * popup request, and navigates home when the deletion is announced.
 */
#include "app/view/MessageMediator.h"

#include "app/base/constants/Actions.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/MessageProxy.h"
#include "kit/event/ActionEvent.h"

namespace app {

MessageMediator::MessageMediator(MessageView& view)
    : ViewMediator(NAME, view)
{
}

QStringList MessageMediator::listNotificationInterests() const
{
    return {ApplicationNotifs::DELETED_MESSAGE};
}

void MessageMediator::handleNotification(const platform::Notification&)
{
    // No check of the name is needed while DELETED_MESSAGE is the one interest listed; a second
    // interest would need one.
    navigate(Actions::GOTO_HOME);
}

void MessageMediator::setUp()
{
    view().setVo(proxy<MessageProxy>().getSelectedMessageVO());
    listen(&view(), kit::ActionEvent::DO_ACTION, &MessageMediator::onAction);
    registerSubView(view().navigationView());
}

void MessageMediator::onAction(kit::ActionEvent& event)
{
    if (event.action == MessageView::SHOW_DELETE_POPUP)
        sendNotification(ApplicationNotifs::SHOW_DELETE_POPUP);
}

} // namespace app

/*
 * Selects the question before it sends the action, so whatever reacts to the new state already
 * finds it in HelpProxy.
 */
#include "app/controller/model/ShowSelectedQuestionCommand.h"

#include "app/base/constants/Actions.h"
#include "app/model/HelpProxy.h"
#include "platform/mvc/StateMachine.h"

namespace app {

void ShowSelectedQuestionCommand::execute(const platform::Notification& notification)
{
    auto* question = notification.body.value<HelpQuestionVO*>();
    // Without a question, both the selection and the state stay as they are.
    if (!question)
        return;
    proxy<HelpProxy>().selectQuestion(*question);
    sendNotification(platform::StateMachine::ACTION, {}, Actions::GOTO_HELP_DETAILS);
}

} // namespace app

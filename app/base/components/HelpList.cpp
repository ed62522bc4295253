/*
 * Remembers the question before raising the event; an object of another type is stored as null,
 * and the event still goes out.
 */
#include "app/base/components/HelpList.h"

#include "platform/event/EventDispatcher.h"

namespace app {

void HelpList::selectQuestion(QObject* question)
{
    m_selectedQuestion = qobject_cast<HelpQuestionVO*>(question);
    platform::dispatchEvent(this, platform::Event(SELECTED_QUESTION_CHANGED));
}

} // namespace app

/*
 * Keeps at most one help question marked through selectQuestion.
 */
#include "app/model/HelpProxy.h"

namespace app {

HelpProxy::HelpProxy(std::unique_ptr<HelpVO> helpVO)
    : CalculatorProxy(NAME)
    , m_help(std::move(helpVO))
{
}

void HelpProxy::selectQuestion(HelpQuestionVO& question)
{
    // Unmarking comes first, so choosing the same question again leaves it marked.
    if (m_selectedQuestion)
        m_selectedQuestion->setSelected(false);
    m_selectedQuestion = &question;
    question.setSelected(true);
}

} // namespace app

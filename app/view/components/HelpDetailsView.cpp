#include "app/view/components/HelpDetailsView.h"

using platform::setPartProperty;

namespace app {

HelpDetailsView::HelpDetailsView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("rectTitleLine", m_rectTitleLine);
    declarePart("lblContent", m_lblContent);
    declarePart("dtxtaContent", m_dtxtaContent);
}

void HelpDetailsView::setVo(HelpQuestionVO* question)
{
    if (m_vo.update(question))
        invalidateProperties();
}

void HelpDetailsView::commitProperties()
{
    ScreenView::commitProperties();
    if (const HelpQuestionVO* question = m_vo.takeChange() ? *m_vo : nullptr) {
        setPartProperty(m_lblTitle, "text", question->questionLabel());
        setPartProperty(m_lblContent, "text", question->questionContent());
        setPartProperty(m_dtxtaContent, "htmlText", question->questionContent());
    }
}

} // namespace app

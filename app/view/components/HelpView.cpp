#include "app/view/components/HelpView.h"

#include "platform/event/EventDispatcher.h"

namespace app {

HelpView::HelpView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("lstHelp", m_lstHelp);
}

void HelpView::setHelpVO(HelpVO* help)
{
    if (m_help.update(help))
        invalidateProperties();
}

kit::ScrollPositionVO* HelpView::scrollPositionVO()
{
    if (!m_scrollPosition)
        m_scrollPosition = new kit::ScrollPositionVO(this);
    if (m_lstHelp)
        m_scrollPosition->setVerticalScrollPosition(m_lstHelp->verticalScrollPosition());
    return m_scrollPosition;
}

void HelpView::manageEventListeners(bool adding, QObject* part)
{
    ScreenView::manageEventListeners(adding, part);
    if (adding && part == m_lstHelp)
        platform::addEventListener(part, HelpList::SELECTED_QUESTION_CHANGED, this,
                                   &HelpView::reportQuestion);
}

void HelpView::commitProperties()
{
    ScreenView::commitProperties();
    if (m_help.takeChange() && *m_help && m_lstHelp)
        showTopics();
}

void HelpView::showTopics()
{
    const qreal savedPosition = m_scrollPosition ? m_scrollPosition->verticalScrollPosition() : 0;
    m_lstHelp->setDataProvider(QVariant::fromValue<QObject*>((*m_help)->helpTopics()));
    m_lstHelp->scrollTo(savedPosition);

    // Not earlier, or the empty list's position would replace the saved one.
    connect(m_lstHelp, &HelpList::verticalScrollPositionChanged, this,
            &HelpView::reportScrollPosition, Qt::UniqueConnection);
}

void HelpView::reportQuestion()
{
    if (HelpQuestionVO* question = m_lstHelp->selectedQuestionVO())
        raiseActionEvent(SELECTED_QUESTION_CHANGED, false, QVariant::fromValue(question));
}

void HelpView::reportScrollPosition()
{
    raiseActionEvent(UPDATE_SCROLL_POSITION, false, QVariant::fromValue(scrollPositionVO()));
}

} // namespace app

#pragma once

#include "app/base/components/HelpList.h"
#include "app/view/components/ScreenView.h"
#include "kit/vo/ScrollPositionVO.h"

namespace app {

/// Lists the help topics with their questions, scrolled to where the user left them.
class HelpView : public app::ScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The action's value is the HelpQuestionVO.
    static constexpr auto SELECTED_QUESTION_CHANGED = "selectedQuestionChanged";
    /// The action's value is the ScrollPositionVO.
    static constexpr auto UPDATE_SCROLL_POSITION = "updateScrollPosition";

    explicit HelpView(QQuickItem* parent = nullptr);

    void setHelpVO(HelpVO* help);

    /// The record itself is kept, and the list is scrolled to it once it has its topics.
    void setScrollPositionVO(kit::ScrollPositionVO* position) { m_scrollPosition = position; }
    /// Writes the list's present position into the record first.
    kit::ScrollPositionVO* scrollPositionVO();

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;

private:
    void showTopics();
    void reportQuestion();
    void reportScrollPosition();

    platform::Tracked<QPointer<HelpVO>> m_help;
    QPointer<kit::ScrollPositionVO> m_scrollPosition;
    QPointer<QQuickItem> m_lblTitle;
    QPointer<HelpList> m_lstHelp;
};

} // namespace app

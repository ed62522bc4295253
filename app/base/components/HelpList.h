#pragma once

#include "app/model/vo/HelpVO.h"
#include "platform/ui/controls/ListBase.h"

namespace app {

/// The help topics, each a row that holds its questions.
class HelpList : public platform::ListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SELECTED_QUESTION_CHANGED = "selectedQuestionChanged";

    using ListBase::ListBase;

    /// The question chosen last, in any topic; null before the first.
    HelpQuestionVO* selectedQuestionVO() const { return m_selectedQuestion; }
    /// Called by a topic's row.
    Q_INVOKABLE void selectQuestion(QObject* question);

private:
    QPointer<HelpQuestionVO> m_selectedQuestion;
};

} // namespace app

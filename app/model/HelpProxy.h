#pragma once

#include "app/model/vo/HelpVO.h"
#include "kit/framework/CalculatorProxy.h"

#include <QPointer>

#include <memory>

namespace app {

/// The help topics, and the question that the employee chose last.
class HelpProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "HelpProxy";

    explicit HelpProxy(std::unique_ptr<HelpVO> helpVO);

    HelpVO& helpVO() const { return *m_help; }

    /// Null until a question is chosen.
    HelpQuestionVO* selectedQuestionVO() const { return m_selectedQuestion; }
    /// Moves the `isSelected` mark to the question.
    void selectQuestion(HelpQuestionVO& question);

    /// The model is complete from the start: it has nothing to load and takes no updates.
    void initialise(int /*startIndex*/ = 0) override {}
    void update(const kit::NameValuePairVO&) override {}

private:
    std::unique_ptr<HelpVO> m_help;
    QPointer<HelpQuestionVO> m_selectedQuestion;
};

} // namespace app

#pragma once

#include "app/model/vo/DecisionTreeLinkVO.h"
#include "platform/ui/controls/ListBase.h"

#include <optional>

namespace app {

/// The links of one screen of the decision tree.
class UseOstrelVelderList : public platform::ListBase {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the links follow an answer, rather than being a question's choices.
    Q_PROPERTY(bool followsAnswer MEMBER m_followsAnswer NOTIFY followsAnswerChanged)

public:
    static constexpr auto DECISION_TREE_LINK_VO_CHANGED = "decisionTreeLinkVOChanged";

    using ListBase::ListBase;

    void setLinks(const QList<DecisionTreeLinkVO>& links);

    const std::optional<DecisionTreeLinkVO>& selectedDecisionTreeLinkVO() const
    {
        return m_selected;
    }
    /// Called by a row.
    Q_INVOKABLE void selectLink(int row);

signals:
    void followsAnswerChanged();

private:
    QList<DecisionTreeLinkVO> m_links;
    std::optional<DecisionTreeLinkVO> m_selected;
    bool m_followsAnswer = false;
};

} // namespace app

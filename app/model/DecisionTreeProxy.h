#pragma once

#include "app/model/vo/DecisionTreeVO.h"
#include "kit/framework/CalculatorProxy.h"

#include <optional>

namespace app {

/// Looks up the screens of the decision tree and the links that each shows.
class DecisionTreeProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "DecisionTreeProxy";

    explicit DecisionTreeProxy(DecisionTreeVO decisionTreeVO);

    const DecisionTreeVO& decisionTreeVO() const { return m_tree; }

    /// The stored record, with its placeholders unfilled; null when no screen has the id.
    const DecisionTreeScreenVO* getScreen(int id) const;
    /// None, never an empty list, for a screen without links.
    std::optional<QList<DecisionTreeLinkVO>> getLinks(int screenId) const;

private:
    DecisionTreeVO m_tree;
};

} // namespace app

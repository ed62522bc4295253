/*
 * Searches the tree's screens and links one by one by screen id, without an index.
 */
#include "app/model/DecisionTreeProxy.h"

#include <algorithm>

namespace app {

DecisionTreeProxy::DecisionTreeProxy(DecisionTreeVO decisionTreeVO)
    : CalculatorProxy(NAME)
    , m_tree(std::move(decisionTreeVO))
{
}

// The tree keeps ownership, so the pointer must not outlive the proxy.
const DecisionTreeScreenVO* DecisionTreeProxy::getScreen(int id) const
{
    const auto found = std::ranges::find(m_tree.screens(), id, &DecisionTreeScreenVO::id);
    return found == m_tree.screens().end() ? nullptr : found->get();
}

std::optional<QList<DecisionTreeLinkVO>> DecisionTreeProxy::getLinks(int screenId) const
{
    // A copy is filtered, so the tree keeps all its links.
    QList<DecisionTreeLinkVO> links = m_tree.links();
    links.removeIf([&](const DecisionTreeLinkVO& link) { return link.screenId != screenId; });
    if (links.isEmpty())
        return std::nullopt;
    return links;
}

} // namespace app

/*
 * Keeps the typed links beside the data provider, so that a row's index leads straight back to its
 * link.
 */
#include "app/base/components/UseOstrelVelderList.h"

#include "platform/event/EventDispatcher.h"

namespace app {

void UseOstrelVelderList::setLinks(const QList<DecisionTreeLinkVO>& links)
{
    m_links = links;
    // The data provider takes variants, so the typed list is converted element by element.
    setDataProvider(QVariant::fromValue(links).value<QVariantList>());
}

void UseOstrelVelderList::selectLink(int row)
{
    // A row outside the list raises no event and keeps the earlier selection.
    if (row < 0 || row >= m_links.size())
        return;
    m_selected = m_links.at(row);
    platform::dispatchEvent(this, platform::Event(DECISION_TREE_LINK_VO_CHANGED));
}

} // namespace app

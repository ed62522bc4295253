/*
 * Keeps the current state, the one before it and a record of the states entered.
 */
#include "kit/vo/NavigationVOBase.h"

#include <utility>

namespace kit {

NavigationVOBase::NavigationVOBase(QHash<QString, bool> statesTraversed)
    : m_statesTraversed(std::move(statesTraversed))
{
}

void NavigationVOBase::setState(QString state)
{
    m_statePrevious = std::exchange(m_state, std::move(state));
    // The virtual hook reads m_state, so it has to follow the exchange. The signal serves three
    // properties and comes after they have changed.
    updateStatesTraverse();
    emit stateChanged();
}

void NavigationVOBase::updateStatesTraverse()
{
    m_statesTraversed.insert(m_state, true);
}

} // namespace kit

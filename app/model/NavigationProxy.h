#pragma once

#include "app/model/vo/NavigationVO.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/mvc/Proxy.h"

namespace app {

/// Holds the navigation record, and announces each change of it with NavigationNotifs::UPDATED.
class NavigationProxy : public platform::Proxy {
public:
    static constexpr auto NAME = "NavigationProxy";

    NavigationProxy();

    NavigationVO& vo() { return m_vo; }

    const QString& state() const { return m_vo.state(); }
    /// The state that is already current changes and sends nothing.
    void setState(const QString& state);

    /// The pair's name selects what to change. A scroll position comes as a pointer to its record,
    /// and a step through the decision tree as a DecisionTreeHistoryItemVO.
    void update(const kit::NameValuePairVO& pair);

    /// Makes the screen flags follow the state.
    void applyChange();

    void initialise() {}
    bool recalculateNeeded() const { return false; }

private:
    /// Tells whether the pair was meant for the history.
    bool updateHistory(const kit::NameValuePairVO& pair);

    NavigationVO m_vo;
};

} // namespace app

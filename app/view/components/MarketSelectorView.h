#pragma once

#include "app/model/vo/MarketVO.h"
#include "app/view/components/SelectorView.h"
#include "platform/core/Tracked.h"

namespace app {

class ConfirmationComponentMarket;

/// Lets the employee pick a market, and names it in a panel before going on.
class MarketSelectorView : public app::SelectorView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The action's value is the MarketVO.
    static constexpr auto GET_STARTED_CLICKED = "getStartedClicked";
    static constexpr auto MARKET_CONFIRMATION_SHOWN = "marketConfirmationShown";

    explicit MarketSelectorView(QQuickItem* parent = nullptr);

    void setMarkets(const QList<MarketVO>& markets);
    /// Selects a row only when it is committed together with a list of markets, also when it is
    /// the ID held already.
    void setMarketID(const QString& id);

    /// Also gives the panel the room between the stage's two bars.
    void orient() override;

protected:
    void confirm() override;
    void manageEventListeners(bool adding, QObject* part) override;
    void commitProperties() override;

private:
    void getStarted();

    platform::Tracked<QList<MarketVO>> m_markets;
    platform::Tracked<QString> m_marketID;
    QPointer<QQuickItem> m_aiiMarketSelector;
    QPointer<QQuickItem> m_helpAlert;
    QPointer<ConfirmationComponentMarket> m_confirmation;
};

} // namespace app

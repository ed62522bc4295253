#include "app/view/components/MarketSelectorView.h"

#include "app/base/components/ConfirmationComponentMarket.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"

namespace app {

MarketSelectorView::MarketSelectorView(QQuickItem* parent)
    : SelectorView({.spinner = "slstMarket",
                    .toggle = "btnToggleMarketList",
                    .closed = "marketSelectorClose",
                    .openLandscape = "marketSelectorOpenLandscape",
                    .openPortrait = "marketSelectorOpenPortrait"},
                   parent)
{
    declarePart("aiiMarketSelector", m_aiiMarketSelector);
    declarePart("helpAlert", m_helpAlert);
    declarePart("marketConfirmationComponent", m_confirmation);
}

void MarketSelectorView::setMarkets(const QList<MarketVO>& markets)
{
    m_markets.assign(markets);
    invalidateProperties();
}

void MarketSelectorView::setMarketID(const QString& id)
{
    m_marketID.assign(id);
    invalidateProperties();
}

void MarketSelectorView::orient()
{
    SelectorView::orient();
    if (!m_confirmation || !window())
        return;
    const qreal bars = numberStyle("navigatorViewHeight").value_or(0)
        + numberStyle("actionBarButtonHeight").value_or(0);
    m_confirmation->setSize(platform::stage().size() - QSizeF(0, bars));
}

void MarketSelectorView::confirm()
{
    const auto market = selectedRecord<MarketVO>();
    if (!market || market->id.isEmpty())
        return;
    if (m_confirmation) {
        m_confirmation->setVisible(true);
        m_confirmation->setConfirmationMessage(
            QString("You have indicated you work in the %1 market.").arg(market->label));
    }
    raiseActionEvent(MARKET_CONFIRMATION_SHOWN);
}

void MarketSelectorView::manageEventListeners(bool adding, QObject* part)
{
    SelectorView::manageEventListeners(adding, part);
    if (adding && part == m_confirmation)
        platform::addEventListener(part, ConfirmationComponentMarket::GET_STARTED, this,
                                   &MarketSelectorView::getStarted);
}

void MarketSelectorView::commitProperties()
{
    SelectorView::commitProperties();
    const bool hasNewID = m_marketID.takeChange() && !m_marketID->isEmpty();
    if (m_markets.takeChange())
        showRecords(*m_markets, &MarketVO::id,
                    hasNewID ? std::optional(*m_marketID) : std::nullopt);
}

void MarketSelectorView::getStarted()
{
    if (const auto market = selectedRecord<MarketVO>()) {
        m_confirmation->setVisible(false);
        raiseActionEvent(GET_STARTED_CLICKED, false, QVariant::fromValue(*market));
    }
}

} // namespace app

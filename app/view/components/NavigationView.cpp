#include "app/view/components/NavigationView.h"

#include "app/base/constants/Actions.h"

using platform::ButtonBarButton;

namespace app {

NavigationView::NavigationView(QQuickItem* parent)
    : NavigationViewBase(parent)
{
    declarePart("tabBar", m_tabBar);
    connect(this, &Component::creationComplete, this, [this] {
        if (const auto height = numberStyle("navigatorViewHeight"))
            setHeight(*height);
    });
}

void NavigationView::setMenuDataProvider(const QList<TabItem>& menu)
{
    m_menu.assign(menu);
    // At once, or the row might first make the blank tabs that it holds.
    if (m_tabBar)
        showItems(menu);
    invalidateProperties();
}

void NavigationView::partAdded(const QString&, QObject* part)
{
    if (part != m_tabBar)
        return;
    if (m_menu.isChanged()) {
        showItems(*m_menu);
        return;
    }
    // Blank tabs, which stand until the mediator gives the bar its menu.
    showItems({{"", Actions::GOTO_HOME},
               {"", Actions::GOTO_OSTREL_VELDER},
               {"", Actions::GOTO_BENEFIT_PROVIDERS},
               {"", Actions::GOTO_HELP},
               {"", ""}});
}

void NavigationView::commitProperties()
{
    NavigationViewBase::commitProperties();
    if (m_menu.takeChange() && m_tabBar)
        applyMenu();
}

void NavigationView::showItems(const QList<TabItem>& items)
{
    m_tabBar->setDataProvider(QVariant::fromValue(items).value<QVariantList>());
}

void NavigationView::applyMenu()
{
    const QList<ButtonBarButton*> tabs = m_tabBar->buttons();
    for (qsizetype position = 0; position < tabs.size(); ++position) {
        const TabItem item = m_menu->at(position);
        if (item.label.isEmpty())
            continue;
        tabs[position]->setStyleName(
            getStyle(QString("navigatorTab%1Style").arg(position + 1)).toString());
        connect(tabs[position], &ButtonBarButton::clicked, this,
                [this, item] { raiseNavEvent(item.data); });
    }
}

} // namespace app

#pragma once

#include "app/model/vo/TabItem.h"
#include "kit/ui/NavigationViewBase.h"
#include "platform/core/Tracked.h"
#include "platform/ui/controls/ButtonBar.h"

namespace app {

/// The tab bar at the foot of every screen. A tap on a tab raises that tab's navigation action.
class NavigationView : public kit::NavigationViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto NAME = "NavigationView";

    explicit NavigationView(QQuickItem* parent = nullptr);

    void setMenuDataProvider(const QList<TabItem>& menu);

protected:
    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;

private:
    void showItems(const QList<TabItem>& items);
    void applyMenu();

    platform::Tracked<QList<TabItem>> m_menu;
    QPointer<platform::ButtonBar> m_tabBar;
};

} // namespace app

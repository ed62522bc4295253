#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/NavigationView.h"

namespace kit {
class NavigationEvent;
}

namespace app {

/// Gives one tab bar its menu, and turns the taps on it into navigation.
class NavigationMediator : public ViewMediator<NavigationView> {
public:
    static constexpr auto NAME = "NavigationMediator";

    explicit NavigationMediator(NavigationView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

    /// Disables the bar from a calculation's first step until it is over.
    void handleCalculationProgress(int currentStep, int stepCount, bool isInProgress);

private:
    void setUp() override;
    void onNavigate(kit::NavigationEvent& event);
};

} // namespace app

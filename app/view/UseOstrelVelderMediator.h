#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/UseOstrelVelderView.h"
#include "platform/device/Timer.h"

namespace kit {
class ActionEvent;
}

namespace app {

class UseOstrelVelderViewBridge;

/// Walks the decision tree: fetches each screen for the view, keeps the path in the navigation
/// model, and shows the notices that the employee's market and plan call for, once in a run.
class UseOstrelVelderMediator : public ViewMediator<UseOstrelVelderView> {
public:
    static constexpr auto NAME = "UseOstrelVelderMediator";

    explicit UseOstrelVelderMediator(UseOstrelVelderView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void setUp() override;
    void onAction(kit::ActionEvent& event);

    /// Refused while another change is under way.
    void startChange(int screenId, const QString& direction);
    void carryChangeOut();
    void recordChangeAndSlide();

    void requestScreen(int screenId) const;
    void updateNavigation(const QString& name, const QVariant& value = {}) const;
    void showCoverage() const;
    void showNotices() const;
    UseOstrelVelderViewBridge& bridge() const;

    int m_nextDestinationScreenId = -1;
    QString m_transitionDirection;
    platform::Timer m_noticeTimer;
    platform::Timer m_slideTimer;
};

} // namespace app

#pragma once

#include "app/view/ViewMediator.h"
#include "app/view/components/HomeView.h"

namespace kit {
class ActionEvent;
}

namespace app {

class AnalyticsPage;

/// Chooses the home screen's face from the registration and the benefit selections, and joins the
/// inbox to the message model. It is never removed, so it also works behind other screens.
class HomeMediator : public ViewMediator<HomeView> {
public:
    static constexpr auto NAME = "HomeMediator";

    explicit HomeMediator(HomeView& view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    struct Face;
    struct Reaction;

    static const Face REGISTRATION_FACE;
    static const Face WARNING_FACE;
    static const Face HOME_FACE;

    static const QList<Reaction>& reactions();

    void setUp() override;
    void onAction(kit::ActionEvent& event);
    void runTest(const QVariant& test);

    void chooseFirstFace();
    void onStateChanged(const QString& state);
    void onRegistered();
    void onRegistrationConfirmed();
    void onSelectionStored();
    void onTransitionedHome();

    void show(const Face& face);
    void showContent(const Face& face);
    void completeMenu();
    void setLook(const QString& look);
    void report(const AnalyticsPage& page);

    void reloadInbox();
    void onMessagesAdded();
    void showLastMessageTime();

    bool isRegistered() const;
    bool areBothSelectionsKnown() const;
};

} // namespace app

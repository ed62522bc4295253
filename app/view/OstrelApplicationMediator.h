#pragma once

#include "platform/mvc/Mediator.h"

namespace kit {
class ActionEvent;
class GlobalLumenoEvent;
class NavigationEvent;
struct NameValuePairVO;
} // namespace kit

namespace app {

class OstrelVelder;

/// The application object's mediator. The events that bubble up from the screens become
/// notifications here, and the notifications that concern the whole app become its alerts, its busy
/// indicator and its changes of screen.
///
/// It knows no push service: ApplicationMediator adds that.
class OstrelApplicationMediator : public platform::Mediator {
public:
    static constexpr auto NAME = "ApplicationMediator";

    explicit OstrelApplicationMediator(OstrelVelder& application);

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;
    void onRegister() override;

protected:
    /// Stands in for the device token where there is no push service to ask.
    static constexpr auto TOKEN_NOT_SUPPORTED =
        "**Not running on a device that supports push notifs**";

    OstrelVelder& viewComp() const;

    virtual void focusBadgeCountHandler() {}
    virtual void initializeNotifService() {}
    virtual void updateUnreadMsgCount(int /*count*/) {}
    virtual void registerWithActualNotifService() {}

    virtual void homeViewShownHandler();
    /// Gets the registration form a device token, or a placeholder for one.
    virtual void registerWithNotifService();
    /// Registers the stored employee anew with the firm's service.
    virtual void registerWithRux(const QString& deviceToken, bool isEnabled);
    virtual void webViewPartAdded_Handler(kit::GlobalLumenoEvent& event);
    virtual void viewRemoved_Handler(platform::Event& event);
    virtual void viewCompNavigate_Handler(kit::NavigationEvent& event);
    virtual void handleStateChanged(const QString& state);

    /// Hands the form a placeholder in place of a token. The first one chosen stays for the run.
    void registerWithoutPush(const QString& placeholder);
    /// Fetches the new messages, and offers them if the user is looking.
    void announceNewMessage();
    void showUnreadCount();
    void warn(const QString& message) const;

    /// Whether there is a push service.
    bool m_isDevice = false;

private:
    using Reaction = std::function<void(OstrelApplicationMediator&, const platform::Notification&)>;

    static const QHash<QString, Reaction>& reactions();

    void viewComp_doActionHandler(kit::ActionEvent& event);
    void handleAlertClosed(const QString& alertAction);
    void handleAlertCancelled(const QString& alertAction);
    void runTestAction(const kit::NameValuePairVO& test);

    void leaveDeletedMessage();
    void askBeforeDeleting() const;
    void openNewMessageAlert() const;
    void navigate(const QString& action) const;
    const QString& currentState() const;

    QString m_deviceTokenNotifOff;
};

} // namespace app

#pragma once

#include "app/view/OstrelApplicationMediator.h"

namespace app {

/// The application mediator with the client of the device's push service: it gets the device token,
/// fetches messages when a notification comes, and keeps the badge at the number of unread ones.
class ApplicationMediator final : public OstrelApplicationMediator {
public:
    explicit ApplicationMediator(OstrelVelder& application);

protected:
    void focusBadgeCountHandler() override;
    void initializeNotifService() override;
    void updateUnreadMsgCount(int count) override;
    void registerWithActualNotifService() override;

private:
    /// Whom the latest request for a token was made for.
    enum class TokenUse { None, StoredEmployee, Form };

    /// Asks for the device token: at start-up for the stored employee, and else for the form.
    void registerForPush(bool atStartup);
    void handleToken(const QString& token);
    void handleRegistrationFailure(const QString& reason);
    /// The stream broke off, and is being opened again.
    void handleStreamError();

    void openNote(const QString& message) const;
    void setBusy(bool isBusy) const;

    TokenUse m_tokenUse = TokenUse::None;
    /// Whether the busy indicator is up for a token that has yet to come.
    bool m_isAwaitingToken = false;
};

} // namespace app

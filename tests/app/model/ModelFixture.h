#pragma once

#include "app/base/constants/ApplicationNotifs.h"
#include "app/model/BenefitProxy.h"
#include "app/model/MessageProxy.h"
#include "app/model/RegistrationProxy.h"
#include "app/model/vo/MessageVO.h"
#include "app/model/vo/RegistrationVO.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestDevices.h"

#include <QJsonObject>

#include <array>

namespace support {

using Notifs = app::ApplicationNotifs;

/// The registration, inbox and benefit proxies with their commands, and no screen. The clock stands
/// at 25 July 2012, 11:23:48.007 in Chicago, five hours behind UTC.
class ModelFixture {
public:
    static constexpr auto REGISTRATION_FILE = "assets/registrationX.txt";
    static constexpr auto INBOX_FILE = "assets/messages.xml";
    static constexpr auto TIME_FILE = "assets/lastGetTime.txt";
    static constexpr std::array FILES{
        REGISTRATION_FILE,        INBOX_FILE,           TIME_FILE, "assets/marketX.txt",
        "assets/retirementG.txt", "assets/ostrelmp.txt"};
    static constexpr auto TEST_EMPLOYEE = "900001";

    static platform::Settings defaultSettings(const QString& env = "prod");

    explicit ModelFixture(const platform::Settings& settings = defaultSettings(),
                          TestDevices::Reach reach = TestDevices::Reach::Nowhere);

    /// A new model on the stored files, as after the process has ended.
    void restart();

    platform::Facade& facade() { return *m_facade; }
    app::RegistrationProxy& registration() { return facade().proxy<app::RegistrationProxy>(); }
    app::MessageProxy& inbox() { return facade().proxy<app::MessageProxy>(); }
    app::BenefitProxy& benefits() { return facade().proxy<app::BenefitProxy>(); }

    /// Hears all that the model sends, except for traces.
    NotificationLog& log() { return *m_log; }
    QStringList warnings() const;

    /// Asks for the registration of `form`.
    void submit() { facade().sendNotification(Notifs::REGISTER_WITH_RUX, &form); }
    void act(const QString& inboxAction, const QString& messageId = {});
    QStringList messageIds();

    QByteArray file(const QString& path) const;
    void putFile(const QString& path, const QByteArray& content);
    QJsonObject lastRequestBody() const;

    TestDevices devices;
    app::RegistrationVO form;

private:
    const ScopedTimeZone m_zone{ScopedTimeZone::CHICAGO};
    platform::Settings m_settings;
    std::unique_ptr<platform::Facade> m_facade;
    NotificationLog* m_log = nullptr;
};

QJsonObject jsonObject(const QByteArray& text);

} // namespace support

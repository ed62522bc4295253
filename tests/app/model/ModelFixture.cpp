/*
 * Runs the registration, inbox and benefit proxies on test devices, so that a test can send
 * notifications and then look at what was heard, requested or stored. The constructor sets the
 * clock and fills in a form once, then hands over to restart(), which builds a new facade over the
 * same devices and settings. Whatever is to outlive a restart must therefore have been stored.
 */
#include "tests/app/model/ModelFixture.h"

#include "app/base/utils/Bundles.h"
#include "app/controller/model/ModelCommands.h"
#include "kit/vo/NameValuePairVO.h"

#include <QJsonDocument>
#include <QTest>

using namespace app;

namespace support {

// Both hosts and both keys are present whatever env says, so a request shows which pair the model
// has picked.
platform::Settings ModelFixture::defaultSettings(const QString& env)
{
    return platform::Settings({
        {"app/env", env},
        {"app/testEmployeeId", TEST_EMPLOYEE},
        {"prod/host", "benefits.example.com"},
        {"prod/sharedKey", "Sesame-0k1"},
        {"dev/host", "dev.example.com:8443"},
        {"dev/sharedKey", "dev123"},
    });
}

ModelFixture::ModelFixture(const platform::Settings& settings, TestDevices::Reach reach)
    : devices(settings, reach)
    , m_settings(settings)
{
    // All members exist before this body runs, so m_zone has already switched the local zone to
    // Chicago when this local time is set.
    devices.clock->setNow({{2012, 7, 25}, {11, 23, 48, 7}});

    form.setRegistrationID("tok-1");
    form.setEmployeeID("ÅB1234");
    form.setMonthOfBirth(7);
    form.setYearOfBirth(1980);
    form.setZipCode("37203");
    form.setPlatform("Linuxtablet");
    restart();
}

void ModelFixture::restart()
{
    // The former facade ends here, so references taken from registration(), inbox() or benefits()
    // must be fetched again after a restart.
    m_facade = std::make_unique<platform::Facade>();
    devices.restart(m_settings);
    Bundles::load();

    registerModelCommands(facade());
    facade().registerProxy(std::make_unique<RegistrationProxy>());
    facade().registerProxy(std::make_unique<MessageProxy>());
    facade().registerProxy(std::make_unique<BenefitProxy>());
    m_log = &NotificationLog::attach(
        facade(),
        {Notifs::SHOW_BUSY_INDICATOR, Notifs::SHOW_WARNING_POPUP, Notifs::REGISTERED_DEVICE,
         Notifs::UPDATED_MARKET, Notifs::RESETTED_MARKET, Notifs::UPDATED_RETIREMENT_GROUP,
         Notifs::RESET_RETIREMENT_GROUP, Notifs::UPDATED_OPTIONID, Notifs::UPDATED_BENEFIT_TYPE,
         Notifs::SAVED_MESSAGES, Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
         Notifs::VIEW_SELECTED_MESSAGE_DETAIL, Notifs::DELETEID_CHANGED, Notifs::UPDATED_MESSAGE,
         Notifs::DELETED_MESSAGE, Notifs::TOGGLE_MESSAGE_EDITABLE_STATE, Notifs::NEW_MESSAGES_ADDED,
         Notifs::GET_NEW_MESSAGES_SUCCESS, Notifs::GET_NEWMESSAGE_STATUS_CLOSE});

    // Loading looks the proxies up in the facade, so it has to follow their registration. The log
    // is attached by then and hears what loading announces.
    registration().loadInitialValues();
    benefits().loadInitialValues();
    inbox().loadMessages();
    // Forgets the writes made while loading, so that a test finds only those of its own steps.
    devices.storage->written.clear();
}

// Reads the whole record since the last restart. Names already taken with takeNames() still count,
// and tests rely on that by waiting first and asking for the warnings afterwards.
QStringList ModelFixture::warnings() const
{
    QStringList texts;
    for (const platform::Notification& notification : std::as_const(m_log->heard)) {
        if (notification.name == Notifs::SHOW_WARNING_POPUP)
            texts.append(notification.body.value<kit::NameValuePairVO>().value.toString());
    }
    return texts;
}

void ModelFixture::act(const QString& inboxAction, const QString& messageId)
{
    facade().sendNotification(Notifs::UPDATE_MESSAGE, kit::NameValuePairVO(inboxAction, messageId));
}

QStringList ModelFixture::messageIds()
{
    QStringList ids;
    for (const MessageVO* message : inbox().getMessages())
        ids.append(message->id());
    return ids;
}

QByteArray ModelFixture::file(const QString& path) const
{
    // The placeholder lets a test tell a missing file from an empty one.
    return devices.storage->read(path).value_or("(no file)");
}

void ModelFixture::putFile(const QString& path, const QByteArray& content)
{
    // The qualified call runs the base class's write and bypasses an override in the test storage.
    // A failed check leaves only this helper; the calling test goes on.
    QVERIFY(devices.storage->Storage::write(path, content));
}

QJsonObject ModelFixture::lastRequestBody() const
{
    // Needs at least one recorded request, since last() may not be called on an empty list.
    return jsonObject(devices.http->requests.last().body);
}

QJsonObject jsonObject(const QByteArray& text)
{
    // Text that is not JSON, or whose top level is not an object, gives an empty object and so
    // looks the same as "{}".
    return QJsonDocument::fromJson(text).object();
}

} // namespace support

/*
 * Registers the device with the web service and keeps the result in a small JSON file.
 * registerDevice holds the new ids as pending while the request runs; handleReply or handleFault
 * then decides, and accept alone moves them into the record, saves it and announces it. A reply
 * that succeeds also passes on the benefit selections and brings the welcome message. At the start
 * of a run, loadInitialValues restores what saveRegistration wrote.
 */
#include "app/model/RegistrationProxy.h"

#include "app/base/constants/ApplicationNonLocaleConstants.h"
#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/TestingConstants.h"
#include "app/base/services/RegistrationService.h"
#include "app/base/utils/AppSettings.h"
#include "app/model/MessageProxy.h"
#include "app/model/UserBenefits.h"
#include "app/model/vo/MessageVO.h"
#include "app/model/vo/RegistrationVO.h"
#include "app/model/vo/ServiceErrorVO.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace app {

namespace {

constexpr auto RECORD_FILE = "assets/registrationX.txt";
constexpr auto PLACEHOLDER_MARK = "**";
constexpr auto WELCOME_ID = "0";

bool isTestEmployee(const QString& employeeId)
{
    // The test for an empty id keeps a blank employee id from matching a test id that is not set.
    return !employeeId.isEmpty() && employeeId == AppSettings::current().testEmployeeId;
}

} // namespace

RegistrationProxy::RegistrationProxy()
    : CalculatorProxy(NAME)
{
}

void RegistrationProxy::registerDevice(const RegistrationVO& vo)
{
    // The ids wait here because isFirstRun looks at the recorded registration id: a request that
    // fails must not make the device look registered. The other fields go into the record at once,
    // but reach the file only with the next save.
    m_pendingRegistrationId = vo.registrationID();
    m_record.isEnabled = vo.isEnabled();
    m_isTestUser = isTestEmployee(vo.employeeID());

    // An ordinary employee with notifications on leaves an empty employee id and zip code and -1
    // for month and year. The service still gets the full data, since vo itself is passed on.
    const bool retains = m_isTestUser || !vo.isEnabled();
    m_pendingEmployeeId = retains ? vo.employeeID() : QString();
    m_record.monthOfBirth = retains ? vo.monthOfBirth() : NOT_RETAINED;
    m_record.yearOfBirth = retains ? vo.yearOfBirth() : NOT_RETAINED;
    m_record.zipCode = retains ? vo.zipCode() : QString();

    sendNotification(ApplicationNotifs::SHOW_BUSY_INDICATOR, true);
    RegistrationService service(lifetime());
    service.registerDevice(vo, std::bind_front(&RegistrationProxy::handleReply, this),
                           std::bind_front(&RegistrationProxy::handleFault, this));
}

void RegistrationProxy::loadInitialValues()
{
    m_record = readRecord();
    // Works after a restart because the test employee's id is among the data that are retained.
    m_isTestUser = isTestEmployee(m_record.employeeId);
}

void RegistrationProxy::saveRegistration() const
{
    // The keys must match those in readRecord, which silently replaces a missing one with its
    // default.
    const QJsonObject stored{
        {"employeeId", m_record.employeeId},
        {"registrationId", m_record.registrationId},
        {"isEnabled", m_record.isEnabled},
        {"monthOfBirth", m_record.monthOfBirth},
        {"yearOfBirth", m_record.yearOfBirth},
        {"zipCode", m_record.zipCode},
        {"hasRequestedPermissionsOnce", m_record.hasRequestedPermissionsOnce},
        {"hasDisplayedWelcomeMsg", m_record.hasDisplayedWelcomeMsg},
    };
    // The storage logs a failure, and the registration still holds for this run.
    std::ignore = platform::runtime().storage().write(
        RECORD_FILE, QJsonDocument(stored).toJson(QJsonDocument::Compact));
}

void RegistrationProxy::resetIsFirstRun()
{
    // An empty registration id is what makes isFirstRun true. A later saveRegistration would write
    // the emptied ids over the file.
    m_record.registrationId.clear();
    m_record.employeeId.clear();
}

RegistrationProxy::Record RegistrationProxy::readRecord()
{
    const QByteArray text = platform::runtime().storage().read(RECORD_FILE).value_or(QByteArray());
    const QJsonObject stored = QJsonDocument::fromJson(text).object();

    // A registration without a real device token is made anew at each start.
    const QJsonValue id = stored["registrationId"];
    // A missing file or broken JSON ends up here as an empty object without an id. The whole
    // record is dropped, including the flags for permissions and the welcome message.
    if (!id.isString() || id.toString().contains(PLACEHOLDER_MARK))
        return {};

    // An empty id gets this far, so flags saved before any registration survive while isFirstRun
    // stays true.
    return {
        .employeeId = stored["employeeId"].toString(),
        .registrationId = id.toString(),
        .isEnabled = stored["isEnabled"].toBool(true),
        .monthOfBirth = stored["monthOfBirth"].toInt(NOT_RETAINED),
        .yearOfBirth = stored["yearOfBirth"].toInt(NOT_RETAINED),
        .zipCode = stored["zipCode"].toString(),
        .hasRequestedPermissionsOnce = stored["hasRequestedPermissionsOnce"].toBool(),
        .hasDisplayedWelcomeMsg = stored["hasDisplayedWelcomeMsg"].toBool(),
    };
}

void RegistrationProxy::handleReply(const platform::HttpResponse& response)
{
    sendNotification(TestingConstants::TRACE,
                     QString("The registration service answered %1.").arg(response.status));

    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    const QJsonObject reply = document.object();
    const bool isUsable = response.status == STATUS_SUCCESS && document.isObject();
    // The service can refuse within a successful HTTP answer. A reply without a StatusCode counts
    // as accepted.
    const bool isRefused = reply.contains("StatusCode") && reply["StatusCode"] != "Success";

    if (isUsable && !isRefused) {
        // The ids are recorded and REGISTERED_DEVICE is sent before the benefits and the welcome
        // message follow.
        accept();
        announceUserBenefits(*this, reply);
        welcomeOnce();
    } else {
        warnOfFailure();
        // Not even developer mode overrides a refusal that gives no reason.
        if (m_isEnvironmentDev && (!isUsable || reply.contains("StatusMessage")))
            accept();
    }
    sendNotification(ApplicationNotifs::SHOW_BUSY_INDICATOR, false);
}

void RegistrationProxy::handleFault(const platform::HttpFault& fault)
{
    sendNotification(ApplicationNotifs::SHOW_SERVICE_FAILED_POPUP,
                     ServiceErrorVO::fromFault(ServiceErrorVO::REGISTRATION_ISSUE, fault));
    sendNotification(ApplicationNotifs::SHOW_BUSY_INDICATOR, false);
    // Without a reply there is no refusal to respect, so developer mode accepts every fault.
    if (m_isEnvironmentDev)
        accept();
}

void RegistrationProxy::warnOfFailure() const
{
    sendNotification(
        ApplicationNotifs::SHOW_WARNING_POPUP,
        kit::NameValuePairVO(ApplicationNotifs::REGISTER_DEVICE_FAIL, REGISTRATION_FAIL_MESSAGE));
}

void RegistrationProxy::accept()
{
    m_record.registrationId = m_pendingRegistrationId;
    m_record.employeeId = m_pendingEmployeeId;
    // Saving comes before the notification, so listeners find the new ids in the record when they
    // are told.
    saveRegistration();
    sendNotification(ApplicationNotifs::REGISTERED_DEVICE);
}

void RegistrationProxy::welcomeOnce()
{
    // Sets the flag and tests its old value in one step, so a second call in the same run ends
    // here.
    if (std::exchange(m_record.hasDisplayedWelcomeMsg, true))
        return;
    saveRegistration();

    // The inbox outlasts a dropped record, and a second message of that id could never be opened.
    if (proxy<MessageProxy>().findMessage(WELCOME_ID))
        return;

    MessageVO welcome({
        .id = WELCOME_ID,
        .title = ApplicationNonLocaleConstants::WELCOME_TITLE,
        .content = ApplicationNonLocaleConstants::WELCOME_CONTENT,
        .date = platform::runtime().clock().now().toUTC(),
    });
    // The pointer is to a local object that ends with this method, so a receiver must copy what it
    // wants to keep.
    sendNotification(ApplicationNotifs::ADD_MESSAGE, &welcome);
}

} // namespace app

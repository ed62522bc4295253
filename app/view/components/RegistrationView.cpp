#include "app/view/components/RegistrationView.h"

#include "app/base/components/ConfirmationComponentRegistration.h"
#include "app/model/vo/RegistrationVO.h"
#include "kit/ui/components/TextInput.h"
#include "kit/ui/popup/MobileAlert.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"
#include "platform/ui/controls/ToggleButton.h"

using namespace platform;

namespace app {

namespace {

constexpr int MINIMUM_YEAR = 1900;

constexpr auto SUCCESS_MESSAGE = "You have successfully registered this device.";
constexpr auto STEP1_HELP_TITLE = "Step 1 Help";
constexpr auto STEP1_HELP =
    "This ID is alphanumeric (e.g. abc1234). If you do not know your Ostrel 3-4 ID, check with "
    "your facility's Human Resources office.";

/// Whether the user has edited the field since this was last asked.
bool takeEdit(kit::TextInput& field)
{
    return std::exchange(field.isRequiredIndicatorShown, false);
}

void indicate(QQuickItem& indicator, const QString& complaint)
{
    setPartProperty(&indicator, "text", complaint);
    indicator.setVisible(!complaint.isEmpty());
}

} // namespace

RegistrationView::RegistrationView(QQuickItem* parent)
    : ValueChangingDynamicView(parent)
    , m_vo(new RegistrationVO(this))
    , m_maximumYear(runtime().clock().now().date().year())
{
    declareEntry("34ID", m_id);
    declareEntry("Month", m_month);
    declareEntry("Year", m_year);
    declareEntry("ZipCode", m_zipCode);
    declarePart("grpRegistration", m_grpRegistration);
    declarePart("lblRegistrationMessage", m_lblRegistrationMessage);
    declarePart("btnStep1Info", m_btnStep1Info);
    declarePart("btnSubmit", m_btnSubmit);
    declarePart("btnHelp", m_btnHelp);
    declarePart("chkbIsEnvironmentDev", m_chkbIsEnvironmentDev);
    declarePart("txtiDeviceID", m_txtiDeviceID);
    declarePart("txtiSIG", m_txtiSIG);
    declarePart("helpAlert", m_helpAlert);
    declarePart("confirmationComponentRegistration", m_confirmation, Need::Required);
    for (const char* name : {"lblRegistrationHeader", "contentScroller", "bimgStep1", "bimgStep2",
                             "bimgStep3", "lblStep1", "lblStep2", "lblStep3", "lblOutput"})
        declarePart(name, m_plainParts[name]);
}

bool RegistrationView::isDevMode() const
{
    return m_chkbIsEnvironmentDev && m_chkbIsEnvironmentDev->isSelected();
}

QString RegistrationView::deviceToken() const
{
    return m_txtiDeviceID ? m_txtiDeviceID->text() : QString();
}

void RegistrationView::showDeviceToken(const QString& token)
{
    if (m_txtiDeviceID)
        m_txtiDeviceID->setText(token);
}

void RegistrationView::showRegistrationConfirmation()
{
    setPartProperty(m_grpRegistration ? m_grpRegistration : m_contentGroup, "visible", false);
    m_confirmation->setVisible(true);
    m_confirmation->setConfirmationMessage(SUCCESS_MESSAGE);
}

void RegistrationView::doValidation(const QString& partId)
{
    if (partId.isEmpty())
        return;

    validateText(m_id);
    validateDate(m_month, {1, 12, "Invalid month"}, m_year);
    validateDate(m_year, {MINIMUM_YEAR, m_maximumYear, "Invalid year"}, m_month);
    validateText(m_zipCode);

    m_isValid = m_id.field->isValid() && m_month.field->isValid() && m_year.field->isValid()
        && m_zipCode.field->isValid();
    updateFormMessage();
}

void RegistrationView::manageEventListeners(bool adding, QObject* part)
{
    ValueChangingDynamicView::manageEventListeners(adding, part);
    if (!adding)
        return;

    if (part == m_btnSubmit) {
        connect(m_btnSubmit, &ButtonBase::clicked, this, &RegistrationView::submit);
    } else if (part == m_chkbIsEnvironmentDev) {
        connect(m_chkbIsEnvironmentDev, &ToggleButton::toggled, this,
                [this] { setPartProperty(m_txtiDeviceID, "enabled", isDevMode()); });
    } else if (part == m_btnStep1Info) {
        connect(m_btnStep1Info, &ButtonBase::clicked, this, &RegistrationView::showStep1Help);
    } else if (part == m_confirmation) {
        addEventListener(part, ConfirmationComponentRegistration::CONTINUE_CLICKED, this,
                         [this] { raiseActionEvent(REGISTERED_DEVICE_CONFIRMED, false); });
    } else if (part == m_btnHelp) {
        connect(m_btnHelp, &ButtonBase::clicked, this,
                [this] { raiseActionEvent(HELP_CLICKED, false); });
    }
}

void RegistrationView::raiseUpdateEvent(Event& valueChanged)
{
    if (valueChanged.target() == m_zipCode.field)
        m_zipCode.field->setText(m_zipCode.field->text().toUpper());
}

void RegistrationView::declareEntry(const QString& name, Entry& entry)
{
    declarePart("txti" + name, entry.field, Need::Required);
    declarePart("lblRequiredIndicator" + name, entry.indicator, Need::Required);
}

void RegistrationView::validateText(const Entry& entry)
{
    if (takeEdit(*entry.field))
        entry.indicator->setVisible(entry.field->text().isEmpty());
}

void RegistrationView::validateDate(const Entry& entry, const Range& range,
                                    const Entry& neighbour) const
{
    kit::TextInput& field = *entry.field;
    const bool isEmpty = field.text().isEmpty();
    // Also without an edit, since the field's own check takes any text for valid.
    if (!isEmpty) {
        const double number = toNumber(field.value());
        field.setValid(number >= range.lowest && number <= range.highest);
    }

    if (!takeEdit(field))
        return;
    if (!isEmpty)
        indicate(*entry.indicator, field.isValid() ? "" : range.complaint);
    else if (!m_areDateIndicatorsOverlapping || !neighbour.indicator->isVisible())
        indicate(*entry.indicator, "Required");
}

void RegistrationView::updateFormMessage()
{
    if (m_isSubmitPressed)
        setPartProperty(m_lblRegistrationMessage, "visible", !m_isValid);
}

void RegistrationView::submit()
{
    // A tap leaves the focus in the field, which then would neither commit nor lower its keyboard.
    m_btnSubmit->forceActiveFocus(Qt::MouseFocusReason);

    m_isSubmitPressed = true;
    updateFormMessage();
    if (!m_isValid)
        return;
    writeRecord();
    raiseActionEvent(SUBMIT_REGISTRATION, false, QVariant::fromValue(m_vo));
}

void RegistrationView::writeRecord()
{
    m_vo->setMonthOfBirth(toInteger(m_month.field->value()));
    m_vo->setYearOfBirth(toInteger(m_year.field->value()));
    m_vo->setEmployeeID(toTextOrEmpty(m_id.field->value()));
    m_vo->setZipCode(toTextOrEmpty(m_zipCode.field->value()));

    if (isDevMode() && !deviceToken().isEmpty())
        m_vo->setRegistrationID(deviceToken());
    if (m_chkbIsEnvironmentDev && m_txtiSIG)
        m_txtiSIG->setText(m_vo->securityKey());
}

void RegistrationView::showStep1Help()
{
    if (!m_helpAlert)
        return;
    m_helpAlert->setCancelLabel("Ok");
    m_helpAlert->setCloseButtonShown(false);
    m_helpAlert->show(STEP1_HELP, STEP1_HELP_TITLE);
}

} // namespace app

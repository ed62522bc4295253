#pragma once

#include "app/base/constants/ApplicationNotifs.h"
#include "kit/ui/ValueChangingDynamicView.h"

#include <map>

namespace kit {
class MobileAlert;
class TextInput;
} // namespace kit

namespace platform {
class ButtonBase;
class ToggleButton;
} // namespace platform

namespace app {

class ConfirmationComponentRegistration;
class RegistrationVO;

/// The form with which an employee registers the device. Its validity follows every field, but an
/// indicator shows only under one that the user has edited.
class RegistrationView : public kit::ValueChangingDynamicView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maximumYear READ maximumYear CONSTANT)
    /// For a layout that has no room for "Required" under both the month and the year.
    Q_PROPERTY(bool isDateRequiredIndicatorsOverlapping MEMBER m_areDateIndicatorsOverlapping)

public:
    /// The action's value is the RegistrationVO.
    static constexpr auto SUBMIT_REGISTRATION = "submitRegistration";
    static constexpr auto REGISTERED_DEVICE_CONFIRMED = "registeredDeviceAndUserClickedContinue";
    static constexpr auto HELP_CLICKED = "helpButtonClickedOnRegs";
    /// The action's value is the warning's text.
    static constexpr auto SHOW_REGISTRATION_WARNING = ApplicationNotifs::SHOW_REGISTRATION_WARNING;

    explicit RegistrationView(QQuickItem* parent = nullptr);

    /// Submit writes the employee's fields into it, and the mediator the rest.
    RegistrationVO& vo() const { return *m_vo; }
    void setVo(RegistrationVO& vo) { m_vo = &vo; }

    /// The latest year of birth that is accepted: the one in which the view was made.
    int maximumYear() const { return m_maximumYear; }

    /// Under a skin without the developer's parts, the mode is off and the token is empty.
    bool isDevMode() const;
    QString deviceToken() const;
    void showDeviceToken(const QString& token);

    /// Puts the success panel in the form's place, for good.
    void showRegistrationConfirmation();

    void doValidation(const QString& partId = {}) override;

protected:
    void manageEventListeners(bool adding, QObject* part) override;
    void raiseUpdateEvent(platform::Event& valueChanged) override;

private:
    /// A field with the indicator under it.
    struct Entry {
        QPointer<kit::TextInput> field;
        QPointer<QQuickItem> indicator;
    };

    struct Range {
        int lowest;
        int highest;
        const char* complaint;
    };

    void declareEntry(const QString& name, Entry& entry);
    static void validateText(const Entry& entry);
    void validateDate(const Entry& entry, const Range& range, const Entry& neighbour) const;
    void updateFormMessage();

    void submit();
    void writeRecord();
    void showStep1Help();

    RegistrationVO* m_vo;
    const int m_maximumYear;
    bool m_areDateIndicatorsOverlapping = false;
    bool m_isSubmitPressed = false;

    Entry m_id;
    Entry m_month;
    Entry m_year;
    Entry m_zipCode;
    QPointer<QQuickItem> m_grpRegistration;
    QPointer<QQuickItem> m_lblRegistrationMessage;
    QPointer<platform::ButtonBase> m_btnStep1Info;
    QPointer<platform::ButtonBase> m_btnSubmit;
    QPointer<platform::ButtonBase> m_btnHelp;
    QPointer<platform::ToggleButton> m_chkbIsEnvironmentDev;
    QPointer<kit::TextInput> m_txtiDeviceID;
    QPointer<kit::TextInput> m_txtiSIG;
    QPointer<kit::MobileAlert> m_helpAlert;
    QPointer<ConfirmationComponentRegistration> m_confirmation;
    /// The parts to which the form gives no behaviour.
    std::map<QString, QPointer<QQuickItem>> m_plainParts;
};

} // namespace app

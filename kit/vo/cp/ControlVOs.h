/*
 * Declares the records that carry a control's settings from whoever configures it to the view that
 * binds them. Records whose control offers choices derive from DataProviderControlVO, the others
 * directly from ControlVOBase. Most fields are MEMBER properties: Qt's generated code stores a
 * written value and emits the notify signal if it differs, so they need no setter. Hand-written
 * setters exist only where a real has to be cut to a whole number. Nothing here checks the values
 * against each other, so limits, steps and lengths are kept just as they were written.
 */
#pragma once

#include "kit/vo/cp/DataProviderControlVO.h"

// One record for each kind of control. A field means what the control's property of its name does.
namespace kit {

/// The settings of a composite slider.
class SliderVO : public DataProviderControlVO {
    Q_OBJECT
    Q_PROPERTY(bool liveDragging MEMBER m_liveDragging NOTIFY liveDraggingChanged)
    Q_PROPERTY(double stepSize MEMBER m_stepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(double snapInterval MEMBER m_snapInterval NOTIFY snapIntervalChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY maximumChanged)
    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY minimumChanged)
    Q_PROPERTY(bool showDataTip MEMBER m_showDataTip NOTIFY showDataTipChanged)

public:
    using DataProviderControlVO::DataProviderControlVO;

    // Adds six names to those of the base class. A new property is not picked up by itself: it has
    // to be added to this list, to boundProperties(), or to both.
    QStringList userProperties() const override;
    QStringList boundProperties() const override;

signals:
    // The signals of these records carry no value, so a listener reads the property again.
    void liveDraggingChanged();
    void stepSizeChanged();
    void snapIntervalChanged();
    void maximumChanged();
    void minimumChanged();
    void showDataTipChanged();

private:
    bool m_liveDragging = false;
    // A real, so a step of 0.25 is kept as it is.
    double m_stepSize = 1;
    // Independent of the step size: changing one leaves the other as it was.
    double m_snapInterval = 1;
    // With the minimum of 0 the default range is 0 to 100. Setting one limit never moves the
    // other.
    double m_maximum = 100;
    double m_minimum = 0;
    // The only field of this class that boundProperties() leaves out, so changing it does not
    // reach a control through that list.
    bool m_showDataTip = true;
};

/// The settings of a logarithmic slider, which a calculator brings itself.
class SliderLogarithmicVO : public SliderVO {
    Q_OBJECT
    Q_PROPERTY(double midPoint MEMBER m_midPoint NOTIFY midPointChanged)

public:
    using SliderVO::SliderVO;

    // Both lists are those of SliderVO plus one name, so a setting added there appears here as
    // well.
    QStringList userProperties() const override;
    QStringList boundProperties() const override;

signals:
    void midPointChanged();

private:
    // Within the inherited default range of 0 to 100. It does not follow the limits: with a
    // minimum of 50 it would still be 25 until it is set.
    double m_midPoint = 25;
};

/// The settings of a group of radio buttons.
class RadioButtonGroupVO : public DataProviderControlVO {
    Q_OBJECT
    Q_PROPERTY(
        bool isRadioButtonLabeled MEMBER m_isRadioButtonLabeled NOTIFY isRadioButtonLabeledChanged)
    Q_PROPERTY(bool isDataProviderDependent MEMBER m_isDataProviderDependent NOTIFY
                   isDataProviderDependentChanged)

public:
    using DataProviderControlVO::DataProviderControlVO;

    QStringList userProperties() const override;
    // Binds the enumeration's list itself, which shares the notify signal of dataProviderQName and
    // so is renewed when the name is set.
    QStringList boundProperties() const override;

signals:
    void isRadioButtonLabeledChanged();
    void isDataProviderDependentChanged();

private:
    bool m_isRadioButtonLabeled = true;
    // A user property only; it is not among the bound names.
    bool m_isDataProviderDependent = true;
};

/// The settings of a combo box, which a calculator brings itself.
class ComboBoxVO : public DataProviderControlVO {
    Q_OBJECT
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY editableChanged)

public:
    using DataProviderControlVO::DataProviderControlVO;

    QStringList userProperties() const override;
    // Adds the inherited "required" beside the record's own flag.
    QStringList boundProperties() const override;

signals:
    void editableChanged();

private:
    // Both a user property and a bound one, so a change is meant to reach the control.
    bool m_editable = false;
};

/// The settings of a list in a call-out, which a calculator brings itself.
class ListCallOutVO : public DataProviderControlVO {
    Q_OBJECT

public:
    using DataProviderControlVO::DataProviderControlVO;

    // The only thing that sets this record apart from its base class: one more bound name.
    QStringList boundProperties() const override;
};

/// The settings of a text input.
class TextInputVO : public ControlVOBase {
    Q_OBJECT
    Q_PROPERTY(bool liveUpdate MEMBER m_liveUpdate NOTIFY liveUpdateChanged)
    Q_PROPERTY(double maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY maximumChanged)
    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY minimumChanged)
    Q_PROPERTY(double precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(QString restriction MEMBER m_restriction NOTIFY restrictionChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(bool isNumeric MEMBER m_isNumeric NOTIFY isNumericChanged)

public:
    using ControlVOBase::ControlVOBase;

    // The property is declared as a real while this returns the stored whole number, so writing
    // 7.8 through the property and reading it back gives 7.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(double maxChars);
    int precision() const { return m_precision; }
    void setPrecision(double precision);
    int stepSize() const { return m_stepSize; }
    // Whole steps only: 2.5 is stored as 2, whereas NumericStepperVO keeps 2.5.
    void setStepSize(double stepSize);

    QStringList userProperties() const override;
    // Leaves out "precision" and adds three inherited names that the user list already has from
    // its base, besides "formatter", which no user list contains.
    QStringList boundProperties() const override;

signals:
    void liveUpdateChanged();
    void maxCharsChanged();
    void maximumChanged();
    void minimumChanged();
    void precisionChanged();
    void restrictionChanged();
    void stepSizeChanged();
    void isNumericChanged();

private:
    bool m_liveUpdate = false;
    // Shorter than the seven digits of the default maximum. The two are separate settings, so a
    // record for long numbers has to raise this one too.
    int m_maxChars = 5;
    double m_maximum = 9999999;
    // Negative input needs more than a lower limit: the default restriction below does not list a
    // minus sign either.
    double m_minimum = 0;
    int m_precision = 0;
    // The doubled backslash is C++ escaping; the string itself holds a single one before the
    // point.
    QString m_restriction = "0-9\\.";
    int m_stepSize = 1;
    bool m_isNumeric = true;
};

/// The settings of a check box, which a calculator brings itself.
class CheckBoxVO : public ControlVOBase {
    Q_OBJECT

public:
    using ControlVOBase::ControlVOBase;

    // The record has no fields of its own and differs from ControlVOBase only in this list.
    QStringList boundProperties() const override;
};

/// The settings of a number field with a keypad.
class NumericPadCallOutVO : public ControlVOBase {
    Q_OBJECT
    Q_PROPERTY(bool useNegativeSign MEMBER m_useNegativeSign NOTIFY useNegativeSignChanged)
    Q_PROPERTY(double precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY maximumChanged)
    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY minimumChanged)
    Q_PROPERTY(bool isDecimalShown MEMBER m_isDecimalShown NOTIFY isDecimalShownChanged)

public:
    using ControlVOBase::ControlVOBase;

    int precision() const { return m_precision; }
    // Cuts like the other whole-number setters: 1.9 becomes 1.
    void setPrecision(double precision);

    QStringList userProperties() const override;
    // Callers that hold a ControlVOBase get this list through the virtual call, so they need not
    // know the kind of control.
    QStringList boundProperties() const override;

signals:
    void useNegativeSignChanged();
    void precisionChanged();
    void maximumChanged();
    void minimumChanged();
    void isDecimalShownChanged();

private:
    // Kept separately from the minimum: a negative minimum does not switch it on.
    bool m_useNegativeSign = false;
    int m_precision = 0;
    // Much lower than the default of the text input and the stepper, so a field for larger numbers
    // must set it.
    double m_maximum = 100;
    double m_minimum = 0;
    // Not tied to the precision: setting a precision of 2 leaves this false.
    bool m_isDecimalShown = false;
};

/// The settings of a numeric stepper, which a calculator brings itself.
class NumericStepperVO : public ControlVOBase {
    Q_OBJECT
    Q_PROPERTY(double minimum MEMBER m_minimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY maximumChanged)
    Q_PROPERTY(bool liveUpdate MEMBER m_liveUpdate NOTIFY liveUpdateChanged)
    Q_PROPERTY(double stepSize MEMBER m_stepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(QString restriction MEMBER m_restriction NOTIFY restrictionChanged)
    Q_PROPERTY(double maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)

public:
    using ControlVOBase::ControlVOBase;

    int maxChars() const { return m_maxChars; }
    // The one setter of this class, as the other fields are stored just as they are written.
    void setMaxChars(double maxChars);

    QStringList userProperties() const override;
    // Covers all six fields of the class, so each of them can reach the control.
    QStringList boundProperties() const override;

signals:
    void minimumChanged();
    void maximumChanged();
    void liveUpdateChanged();
    void stepSizeChanged();
    void restrictionChanged();
    void maxCharsChanged();

private:
    double m_minimum = 0;
    double m_maximum = 9999999;
    bool m_liveUpdate = false;
    // A real, unlike the step of TextInputVO, so 0.1 is a valid step.
    double m_stepSize = 1;
    // Written without the backslash that the default of TextInputVO has, so the two strings are
    // not equal.
    QString m_restriction = "0-9.";
    // Counts characters, not digits: 123.4 already has five.
    int m_maxChars = 5;
};

} // namespace kit

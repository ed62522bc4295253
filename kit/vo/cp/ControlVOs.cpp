/*
 * Defines, for each kind of control, which property names belong to its record and which of them
 * are bound onto the control. Each list starts with that of the base class and appends to it, so
 * inherited names come first and a change in a base list reaches the records below it. The lists
 * hold names only; the values are read through the properties of those names. The setters here cut
 * reals to whole numbers before they are compared and stored.
 */
#include "kit/vo/cp/ControlVOs.h"

#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

QStringList SliderVO::userProperties() const
{
    // The call names the base class explicitly; an unqualified one would call this override again
    // without end.
    return DataProviderControlVO::userProperties() + QStringList{"liveDragging", "stepSize",
                                                                 "snapInterval", "maximum",
                                                                 "minimum",      "showDataTip"};
}

QStringList SliderVO::boundProperties() const
{
    // "showDataTip" is a user property but is not bound. The four names of ControlVOBase come
    // first, which makes twelve in all, and "minimum" is bound before "maximum".
    return DataProviderControlVO::boundProperties()
        + QStringList{"bundleName", "bundlePropertiesChain", "formatter",
                      "stepSize",   "snapInterval",          "minimum",
                      "maximum",    "liveDragging"};
}

QStringList SliderLogarithmicVO::userProperties() const
{
    return SliderVO::userProperties() << "midPoint";
}

QStringList SliderLogarithmicVO::boundProperties() const
{
    // Coming last, the middle point is bound when the control already has its minimum and maximum.
    return SliderVO::boundProperties() << "midPoint";
}

QStringList RadioButtonGroupVO::userProperties() const
{
    return DataProviderControlVO::userProperties()
        + QStringList{"isRadioButtonLabeled", "isDataProviderDependent"};
}

QStringList RadioButtonGroupVO::boundProperties() const
{
    // DataProviderControlVO does not add "dataProvider" to the bound names itself, so a record
    // that wants its list bound has to name it, as here. "isDataProviderDependent" stays a setting
    // of the record and is not bound.
    return DataProviderControlVO::boundProperties()
        + QStringList{"isRadioButtonLabeled", "dataProvider"};
}

QStringList ComboBoxVO::userProperties() const
{
    return DataProviderControlVO::userProperties() << "editable";
}

QStringList ComboBoxVO::boundProperties() const
{
    // Neither the enumeration's name nor its list is bound here; only the two flags are added to
    // the base names.
    return DataProviderControlVO::boundProperties() + QStringList{"editable", "required"};
}

QStringList ListCallOutVO::boundProperties() const
{
    // There is no userProperties() beside this one, as the record has no property of its own.
    // "required" comes from ControlVOBase, which lists it for the user but does not bind it.
    return DataProviderControlVO::boundProperties() << "required";
}

void TextInputVO::setMaxChars(double maxChars)
{
    // Cutting before comparing means that 5.9 after 5 is the same value, 5.
    updateAndNotify(this, m_maxChars, toInt32(maxChars), &TextInputVO::maxCharsChanged);
}

void TextInputVO::setPrecision(double precision)
{
    updateAndNotify(this, m_precision, toInt32(precision), &TextInputVO::precisionChanged);
}

void TextInputVO::setStepSize(double stepSize)
{
    // A step below 1 ends up as 0, as the field holds whole numbers only.
    updateAndNotify(this, m_stepSize, toInt32(stepSize), &TextInputVO::stepSizeChanged);
}

QStringList TextInputVO::userProperties() const
{
    return ControlVOBase::userProperties() + QStringList{"liveUpdate", "maxChars",  "maximum",
                                                         "minimum",    "precision", "restriction",
                                                         "stepSize",   "isNumeric"};
}

QStringList TextInputVO::boundProperties() const
{
    // "precision" is missing on purpose of the list's meaning: it is a user property that is not
    // bound. The formatter is bound, though a user sets it only indirectly, through "format".
    return ControlVOBase::boundProperties() + QStringList{"bundleName", "bundlePropertiesChain",
                                                          "isNumeric",  "formatter",
                                                          "liveUpdate", "required",
                                                          "maxChars",   "maximum",
                                                          "minimum",    "restriction",
                                                          "stepSize"};
}

QStringList CheckBoxVO::boundProperties() const
{
    // The user properties are those of ControlVOBase unchanged, and "required" is the fifth and
    // last bound name.
    return ControlVOBase::boundProperties() << "required";
}

void NumericPadCallOutVO::setPrecision(double precision)
{
    updateAndNotify(this, m_precision, toInt32(precision), &NumericPadCallOutVO::precisionChanged);
}

QStringList NumericPadCallOutVO::userProperties() const
{
    return ControlVOBase::userProperties()
        + QStringList{"useNegativeSign", "precision", "maximum", "minimum", "isDecimalShown"};
}

QStringList NumericPadCallOutVO::boundProperties() const
{
    // Of the record's own settings only the decimal flag and the limits are bound;
    // "useNegativeSign" and "precision" are not.
    return ControlVOBase::boundProperties()
        + QStringList{"formatter", "isDecimalShown", "minimum", "maximum", "required"};
}

void NumericStepperVO::setMaxChars(double maxChars)
{
    // Only this number is cut; the stepper's step size is a real, unlike that of TextInputVO.
    updateAndNotify(this, m_maxChars, toInt32(maxChars), &NumericStepperVO::maxCharsChanged);
}

QStringList NumericStepperVO::userProperties() const
{
    return ControlVOBase::userProperties()
        + QStringList{"minimum", "maximum", "liveUpdate", "stepSize", "restriction", "maxChars"};
}

QStringList NumericStepperVO::boundProperties() const
{
    // Every property that this class declares is bound, and "formatter" and "required" are added
    // from ControlVOBase. The step size comes before the limits.
    return ControlVOBase::boundProperties() + QStringList{"formatter",  "stepSize", "restriction",
                                                          "maxChars",   "minimum",  "maximum",
                                                          "liveUpdate", "required"};
}

} // namespace kit

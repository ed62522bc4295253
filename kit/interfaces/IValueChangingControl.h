#pragma once

#include <QObject>
#include <QVariant>

namespace kit {

/// A control that edits one model variable. Every implementer also has a property `value`, which
/// its view reads when it relays a change.
class IValueChangingControl {
public:
    virtual ~IValueChangingControl() = default;

    /// The part that shows the value as text, if there is one.
    virtual QObject* valueDisplayObject() const = 0;
    virtual QObject* baseValueDisplayObject() const = 0;

    /// Raises GlobalBaseEvent::VALUE_CHANGED, provided that valueChangeFlag() allows it.
    virtual void dispatchValueChanged() = 0;
    virtual bool valueChangeFlag() const = 0;

    /// The element of a repeated variable that is edited; -1 for a plain variable.
    virtual void setIndex(int index) = 0;
    virtual int index() const = 0;

    /// A control without a variable's name is not relayed to the model.
    virtual void setVariableName(const QString& name) = 0;
    virtual QString variableName() const = 0;

    /// The value to return to.
    virtual void setBaseValue(const QVariant& value) = 0;
    virtual QVariant baseValue() const = 0;

    /// Checks the value, sets `isValid` and raises ValidationEvent::VALIDATE_CONTROL.
    virtual void doValidation() = 0;
    /// The base value becomes the current value.
    virtual void resetBase() = 0;
    /// The current value becomes the base value.
    virtual void resetToBase() = 0;
};

} // namespace kit

Q_DECLARE_INTERFACE(kit::IValueChangingControl, "kit.IValueChangingControl")

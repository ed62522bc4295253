#pragma once

#include "kit/interfaces/IValueChangingControl.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/controls/RadioButtonGroupBase.h"

namespace kit {

/// A radio group that edits a model variable. It fills its buttons from a list of items, and finds
/// them among its view's parts by name: "rb", the variable's last segment, the person of its index,
/// and the item's label, as in rbIncomePartnerHigh.
///
/// It does nothing until a view has made itself the parent component.
class RadioButtonGroup : public platform::RadioButtonGroupBase, public IValueChangingControl {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(kit::IValueChangingControl)
    Q_PROPERTY(QVariant value READ selectedValue WRITE setValue NOTIFY selectionChanged)
    /// Items with `label` and `data`, and optionally a `value` for the tool tip.
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider)
    Q_PROPERTY(
        QString variableName READ variableName WRITE setVariableName NOTIFY variableNameChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QVariant baseValue READ baseValue WRITE setBaseValue)
    /// Off, the buttons stay as the skin made them.
    Q_PROPERTY(bool isDataProviderDependent MEMBER isDataProviderDependent)
    Q_PROPERTY(bool isRadioButtonLabeled MEMBER isRadioButtonLabeled)
    Q_PROPERTY(bool isValueShownAsToolTip MEMBER isValueShownAsToolTip)
    Q_PROPERTY(bool isValueChangedDispatcher MEMBER isValueChangedDispatcher)
    Q_PROPERTY(bool required MEMBER required)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(QVariant custom MEMBER custom)

public:
    explicit RadioButtonGroup(QObject* parent = nullptr);

    /// The name of the skin part that this group is, or else its object name.
    QString id() const { return objectName(); }

    QVariant value() const { return selectedValue(); }
    /// Selects the button that has the value, unless it is chosen already, without reporting it.
    /// None selects the item without data.
    void setValue(const QVariant& value);

    const QVariantList& dataProvider() const { return m_dataProvider; }
    /// Fills the buttons one frame later, unless the list is a copy of the one held.
    void setDataProvider(const QVariantList& items);
    /// Throws an Error at the first item for which the view has no part.
    void setRadioButtons();

    bool isValid() const { return m_isValid; }

    QObject* valueDisplayObject() const override { return const_cast<RadioButtonGroup*>(this); }
    QObject* baseValueDisplayObject() const override { return nullptr; }
    void dispatchValueChanged() override;
    bool valueChangeFlag() const override { return isValueChangedDispatcher; }
    void setIndex(int index) override;
    int index() const override { return m_index; }
    void setVariableName(const QString& name) override;
    QString variableName() const override { return m_variableName; }
    void setBaseValue(const QVariant& value) override { m_baseValue = value; }
    QVariant baseValue() const override { return m_baseValue; }
    void doValidation() override;
    void resetBase() override { setBaseValue(value()); }
    void resetToBase() override { setValue(m_baseValue); }

    QPointer<platform::SkinnableComponent> parentComponent;
    bool isDataProviderDependent = true;
    bool isRadioButtonLabeled = true;
    bool isValueShownAsToolTip = true;
    bool isValueChangedDispatcher = true;
    bool required = false;
    QVariant custom;

signals:
    void variableNameChanged();
    void indexChanged();
    void isValidChanged();

protected:
    platform::RadioButton* buttonOfNone() const override;

private:
    QString buttonIdPrefix() const;
    void fill(platform::RadioButton& button, const QVariant& item);

    QVariantList m_dataProvider;
    /// The button of the item without data, which shows that the group holds no value.
    QPointer<platform::RadioButton> m_buttonWithoutData;
    QString m_variableName;
    int m_index = -1;
    QVariant m_baseValue;
    bool m_isValid = false;
};

} // namespace kit

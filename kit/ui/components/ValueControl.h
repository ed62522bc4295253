#pragma once

#include "kit/helper/LocalizationChain.h"
#include "kit/interfaces/IFormatter.h"
#include "kit/interfaces/ILocaleControl.h"
#include "kit/interfaces/IValueChangingControl.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>

namespace kit {

/// What all controls that edit a model variable share. A subclass adds a property `value` of its
/// own type and doValidation(), and follows the settings here by their signals.
class ValueControl : public platform::SkinnableComponent,
                     public IValueChangingControl,
                     public ILocaleControl {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(kit::IValueChangingControl kit::ILocaleControl)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(
        QString variableName READ variableName WRITE setVariableName NOTIFY variableNameChanged)
    Q_PROPERTY(QVariant baseValue READ baseValue WRITE setBaseValue NOTIFY baseValueChanged)
    Q_PROPERTY(bool required READ isRequired WRITE setRequired NOTIFY requiredChanged)
    Q_PROPERTY(bool isValid READ isValid WRITE setValid NOTIFY isValidChanged)
    Q_PROPERTY(std::shared_ptr<kit::IFormatter> formatter READ formatter WRITE setFormatter NOTIFY
                   formatterChanged)
    /// What a screen reader calls the control.
    Q_PROPERTY(QString accessibleName MEMBER accessibleName NOTIFY settingsChanged)
    /// Free for the screen's use.
    Q_PROPERTY(QVariant custom MEMBER custom NOTIFY settingsChanged)
    Q_PROPERTY(bool isValueChangedDispatcher MEMBER isValueChangedDispatcher NOTIFY settingsChanged)
    Q_PROPERTY(QString bundleName READ bundleName WRITE writeBundleName NOTIFY settingsChanged)
    Q_PROPERTY(QString bundlePropertiesChain READ bundlePropertiesChain WRITE
                   writeBundlePropertiesChain NOTIFY settingsChanged)

public:
    explicit ValueControl(QQuickItem* parent = nullptr);

    /// These three announce every write, also of the value they hold.
    void setIndex(int index) override;
    void setVariableName(const QString& name) override;
    void setBaseValue(const QVariant& value) override;

    int index() const override { return m_index; }
    QString variableName() const override { return m_variableName; }
    QVariant baseValue() const override { return m_baseValue; }
    void resetBase() override;
    void resetToBase() override;

    bool isRequired() const { return m_required; }
    void setRequired(bool required);
    /// The result of the last validation. A view with checks of its own may overrule it.
    bool isValid() const { return m_valid; }
    void setValid(bool valid);

    /// Never null: a NullFormatter stands for none.
    const std::shared_ptr<IFormatter>& formatter() const { return m_formatter; }
    virtual void setFormatter(std::shared_ptr<IFormatter> formatter);

    QObject* baseValueDisplayObject() const override { return nullptr; }
    bool valueChangeFlag() const override { return isValueChangedDispatcher; }
    void dispatchValueChanged() override;

    QString bundleName() const override { return m_localization.bundleName(); }
    void setBundleName(const QString& name) override;
    QString bundlePropertiesChain() const override { return m_localization.chain(); }
    void setBundlePropertiesChain(const QString& chain) override;
    void updateLocalizationItems() override { m_localization.apply(); }

    QString accessibleName;
    QVariant custom;
    bool isValueChangedDispatcher = true;

signals:
    void indexChanged();
    void variableNameChanged();
    void baseValueChanged();
    void requiredChanged();
    void isValidChanged();
    void formatterChanged();
    /// One of the settings without a signal of its own was written.
    void settingsChanged();

protected:
    template <typename Formatter>
    bool formatsWith() const
    {
        return dynamic_cast<const Formatter*>(m_formatter.get()) != nullptr;
    }

    /// Raises GlobalBaseEvent::VALUE_CHANGED, due or not.
    void raiseValueChanged();
    /// Raises ValidationEvent::VALIDATE_CONTROL: the last step of doValidation().
    void raiseValidateControl();
    LocalizationChain& localization() { return m_localization; }

private:
    /// The setters for QML, which no error may reach.
    void writeBundleName(const QString& name);
    void writeBundlePropertiesChain(const QString& chain);

    int m_index = -1;
    QString m_variableName;
    QVariant m_baseValue;
    bool m_required = false;
    bool m_valid = true;
    std::shared_ptr<IFormatter> m_formatter;
    LocalizationChain m_localization{this};
};

} // namespace kit

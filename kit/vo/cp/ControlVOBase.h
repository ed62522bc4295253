#pragma once

#include "kit/interfaces/IFormatter.h"
#include "kit/vo/CalculatorVO.h"

#include <memory>

namespace kit {

/// The settings of one input control, which a view binds onto it by name.
///
/// The whole-number fields of these records are declared as reals, so that a fraction written to
/// one is cut off. Qt's own conversion would round it.
class ControlVOBase : public CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(QString bundleName MEMBER m_bundleName NOTIFY bundleNameChanged)
    Q_PROPERTY(QString bundlePropertiesChain MEMBER m_bundlePropertiesChain NOTIFY
                   bundlePropertiesChainChanged)
    /// The dotted path of the model property that the control edits.
    Q_PROPERTY(QString variableName MEMBER m_variableName NOTIFY variableNameChanged)
    Q_PROPERTY(QString valueBindingPropertyChain MEMBER m_valueBindingPropertyChain NOTIFY
                   valueBindingPropertyChainChanged)
    Q_PROPERTY(double index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool isValueChangedDispatcher MEMBER m_isValueChangedDispatcher NOTIFY
                   isValueChangedDispatcherChanged)
    Q_PROPERTY(bool required MEMBER m_required NOTIFY requiredChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY typeChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QVariant custom MEMBER m_custom NOTIFY customChanged)
    Q_PROPERTY(std::shared_ptr<kit::IFormatter> formatter READ formatter WRITE setFormatter NOTIFY
                   formatterChanged)

public:
    explicit ControlVOBase(QObject* parent = nullptr);

    const QString& variableName() const { return m_variableName; }
    int index() const { return m_index; }
    void setIndex(double index);

    const QString& format() const { return m_format; }
    /// Replaces the formatter by the one that the chain describes. A malformed chain throws an
    /// Error, and leaves the formatter as it was.
    void setFormat(const QString& chain);
    const std::shared_ptr<IFormatter>& formatter() const { return m_formatter; }
    void setFormatter(const std::shared_ptr<IFormatter>& formatter);

    QStringList userProperties() const override;
    /// The fields that are bound onto the control, in order.
    virtual QStringList boundProperties() const;

signals:
    void bundleNameChanged();
    void bundlePropertiesChainChanged();
    void variableNameChanged();
    void valueBindingPropertyChainChanged();
    void indexChanged();
    void isValueChangedDispatcherChanged();
    void requiredChanged();
    void typeChanged();
    void formatChanged();
    void customChanged();
    void formatterChanged();

private:
    QString m_bundleName = "default";
    QString m_bundlePropertiesChain = "";
    QString m_variableName = "";
    QString m_valueBindingPropertyChain = "";
    int m_index = -1;
    bool m_isValueChangedDispatcher = true;
    bool m_required = false;
    QString m_type = "";
    QString m_format = "";
    QVariant m_custom = QVariantMap();
    std::shared_ptr<IFormatter> m_formatter;
};

} // namespace kit

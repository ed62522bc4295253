#pragma once

#include "kit/vo/cp/ControlVOBase.h"

namespace kit {

struct EnumClass;

/// The settings of a control that offers the members of one of the kit's enumerations.
class DataProviderControlVO : public ControlVOBase {
    Q_OBJECT
    Q_PROPERTY(QString dataProviderQName READ dataProviderQName WRITE setDataProviderQName NOTIFY
                   dataProviderQNameChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderQNameChanged)

public:
    using ControlVOBase::ControlVOBase;

    const QString& dataProviderQName() const { return m_dataProviderQName; }
    /// The former enumeration stays for the empty name, and for one that is no IEnum's, which
    /// throws an Error.
    void setDataProviderQName(const QString& qualifiedName);

    /// A new list at every read. Both are empty without an enumeration.
    QVariantList dataProvider() const;
    QString getEnumLabel(const QVariant& value) const;

    QStringList userProperties() const override;

signals:
    void dataProviderQNameChanged();

private:
    QString m_dataProviderQName = "";
    const EnumClass* m_enumeration = nullptr;
};

} // namespace kit

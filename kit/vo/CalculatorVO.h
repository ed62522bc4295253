#pragma once

#include "kit/enum/PropertyType.h"
#include "kit/vo/UserListItemVO.h"
#include "platform/core/ListModel.h"

#include <QDomElement>
#include <QJsonObject>

namespace kit {

/// The base of a calculator's records. A derived record declares its fields as Q_PROPERTYs and
/// names those that make up its data; it can then be written, filled and compared.
///
/// A field is a plain value, a date, another record, a QList or a platform::ListModel. Filling goes
/// through the setters, and stops at one that throws.
class CalculatorVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool initialised READ initialised WRITE setInitialised NOTIFY initialisedChanged)
    Q_PROPERTY(QString shortName READ shortName WRITE setShortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString longName READ longName WRITE setLongName NOTIFY longNameChanged)
    Q_PROPERTY(platform::ListModelBase* userList READ userList CONSTANT)

public:
    explicit CalculatorVO(QObject* parent = nullptr);

    /// The record that a value points to, or null.
    static CalculatorVO* from(const QVariant& value);
    /// Whether a field holds none or an invalid date. Such a field is neither filled nor compared.
    static bool isAbsent(const QVariant& value);

    bool initialised() const { return m_initialised; }
    void setInitialised(bool initialised);
    const QString& shortName() const { return m_shortName; }
    void setShortName(const QString& shortName);
    const QString& longName() const { return m_longName; }
    void setLongName(const QString& longName);
    /// The user's action list.
    platform::ListModel<UserListItemVO>* userList() const { return m_userList; }

    /// Fills any property that the element names. The flag is only there for derived records.
    virtual void fromXml(const QDomElement& element, bool isUserData = false);
    virtual QDomElement toXml(const QString& name = "vo",
                              const QString& kind = PropertyType::USER) const;

    /// The names of each kind's properties, in order. A derived record appends to its parent's.
    virtual QStringList userProperties() const { return {}; }
    virtual QStringList resultProperties() const { return {}; }

    /// The JSON form holds the user properties. Its text is that form, whatever a derived record
    /// makes of it: the members named in `userProperties` first, in their order and each once,
    /// then the rest; records within are written the same way. Filling throws an Error at the
    /// first thing that does not fit, and keeps what was filled before it.
    virtual void fromJSON(const QString& text);
    virtual QString toJSON() const;
    virtual void fromJsonObject(const QJsonValue& source);
    virtual QJsonObject toJsonObject() const;

    /// Compares the user properties with the members of any target's JSON form. Unless strict, the
    /// target may lack some. `name` says in diagnostics which property holds this record.
    virtual bool isEqual(const QVariant& target, bool strict = true,
                         const QString& name = {}) const;

signals:
    void initialisedChanged();
    void shortNameChanged();
    void longNameChanged();

private:
    bool m_initialised = false;
    QString m_shortName = "calculator";
    QString m_longName = "Calculator full name";
    platform::ListModel<UserListItemVO>* m_userList;
};

} // namespace kit

/*
 * Holds what a registration request sends, open to QML and to code that goes through the property
 * system. Fields are set one at a time, in whatever order, and the security key is worked out from
 * their current values when it is read. It therefore has to be read after the last field is set.
 * All properties share one change signal.
 */
#pragma once

#include <QObject>

namespace app {

/// A registration request. Its properties bear the names that the web service gives them.
class RegistrationVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString RegistrationID READ registrationID WRITE setRegistrationID NOTIFY changed)
    Q_PROPERTY(QString EmployeeID READ employeeID WRITE setEmployeeID NOTIFY changed)
    Q_PROPERTY(int MonthOfBirth READ monthOfBirth WRITE setMonthOfBirth NOTIFY changed)
    Q_PROPERTY(int YearOfBirth READ yearOfBirth WRITE setYearOfBirth NOTIFY changed)
    Q_PROPERTY(QString Platform READ platform WRITE setPlatform NOTIFY changed)
    Q_PROPERTY(QString ZipCode READ zipCode WRITE setZipCode NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setIsEnabled NOTIFY changed)
    Q_PROPERTY(bool hasRequestedPermissionsOnce READ hasRequestedPermissionsOnce WRITE
                   setHasRequestedPermissionsOnce NOTIFY changed)
    Q_PROPERTY(QString SecurityKey READ securityKey NOTIFY changed)

public:
    using QObject::QObject;

    /// The push service's device token, or a placeholder while push notifications are off.
    const QString& registrationID() const { return m_registrationID; }
    void setRegistrationID(const QString& id);

    const QString& employeeID() const { return m_employeeID; }
    void setEmployeeID(const QString& id);

    int monthOfBirth() const { return m_monthOfBirth; }
    void setMonthOfBirth(int month);

    int yearOfBirth() const { return m_yearOfBirth; }
    void setYearOfBirth(int year);

    const QString& platform() const { return m_platform; }
    void setPlatform(const QString& name);

    const QString& zipCode() const { return m_zipCode; }
    void setZipCode(const QString& zipCode);

    /// Whether push notifications are on.
    bool isEnabled() const { return m_isEnabled; }
    // Changes the flag alone. The registration ID stays until setRegistrationID() replaces it.
    void setIsEnabled(bool enabled);

    bool hasRequestedPermissionsOnce() const { return m_hasRequestedPermissionsOnce; }
    void setHasRequestedPermissionsOnce(bool requested);

    // Computed anew on each call and never stored, so it cannot lag behind the fields. It has no
    // setter.
    QString securityKey() const;

signals:
    // Does not tell which property changed, so a binding to one of them is evaluated again when
    // another changes.
    void changed();

private:
    QString m_registrationID;
    QString m_employeeID;
    // Month and year start as a valid month, January 1900, and not as zeros. They enter the key
    // even when nobody has set them, then as "11900".
    int m_monthOfBirth = 1;
    int m_yearOfBirth = 1900;
    QString m_platform;
    QString m_zipCode;
    bool m_isEnabled = true;
    bool m_hasRequestedPermissionsOnce = false;
};

} // namespace app

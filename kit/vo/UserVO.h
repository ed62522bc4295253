#pragma once

#include "platform/core/ListModel.h"

namespace kit {

/// The user of a calculator app, and the names of the profiles that the user has saved.
class UserVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER m_id NOTIFY idChanged)
    Q_PROPERTY(QString firstName MEMBER m_firstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString profileID READ profileID WRITE setProfileID NOTIFY profileIDChanged)
    Q_PROPERTY(platform::ListModelBase* profiles READ profiles CONSTANT)
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn WRITE setIsLoggedIn NOTIFY isLoggedInChanged)
    Q_PROPERTY(bool isProfileLoaded READ isProfileLoaded NOTIFY profileIDChanged)

public:
    using QObject::QObject;

    const QString& id() const { return m_id; }
    const QString& firstName() const { return m_firstName; }
    const QString& lastName() const { return m_lastName; }

    /// The name of the current profile; empty for none.
    const QString& profileID() const { return m_profileID; }
    void setProfileID(const QString& profileID);
    bool isProfileLoaded() const { return !m_profileID.isEmpty(); }

    platform::ListModel<QString>* profiles() const { return m_profiles; }
    /// The items of a profile picker: each name, then "Save as*". None while logged out.
    Q_INVOKABLE QVariantList getProfilesProvider() const;

    bool isLoggedIn() const { return m_isLoggedIn; }
    void setIsLoggedIn(bool isLoggedIn);

    /// Logs the user out and forgets all about them.
    void clear();

signals:
    void idChanged();
    void firstNameChanged();
    void lastNameChanged();
    void profileIDChanged();
    void isLoggedInChanged();

private:
    QString m_id;
    QString m_firstName;
    QString m_lastName;
    QString m_profileID;
    platform::ListModel<QString>* m_profiles = new platform::ListModel<QString>({}, this);
    bool m_isLoggedIn = false;
};

} // namespace kit

/*
 * Changes the user's state and builds the entries of the profile picker from it. The picker
 * depends on the login flag as well as on the list of names, so logging out empties it even while
 * names are still stored.
 */
#include "kit/vo/UserVO.h"

#include "platform/core/Tracked.h"

using platform::updateAndNotify;

namespace kit {

void UserVO::setProfileID(const QString& profileID)
{
    updateAndNotify(this, m_profileID, profileID, &UserVO::profileIDChanged);
}

QVariantList UserVO::getProfilesProvider() const
{
    if (!m_isLoggedIn)
        return {};

    // Label and data are the same for a saved name. With the profiles A and B the result has three
    // entries: A, B and "Save as*", whose data is "saveas" so that a picker can tell it by its
    // data. A logged-in user without profiles still gets that last entry.
    QVariantList items;
    for (const QString& name : m_profiles->items())
        items.append(QVariantMap{{"label", name}, {"data", name}});
    items.append(QVariantMap{{"label", "Save as*"}, {"data", "saveas"}});
    return items;
}

void UserVO::setIsLoggedIn(bool isLoggedIn)
{
    updateAndNotify(this, m_isLoggedIn, isLoggedIn, &UserVO::isLoggedInChanged);
}

void UserVO::clear()
{
    // The flag falls first, so from here on getProfilesProvider() gives an empty list, whatever
    // the steps below have yet to clear.
    setIsLoggedIn(false);
    updateAndNotify(this, m_id, QString(), &UserVO::idChanged);
    updateAndNotify(this, m_firstName, QString(), &UserVO::firstNameChanged);
    updateAndNotify(this, m_lastName, QString(), &UserVO::lastNameChanged);
    // Also turns isProfileLoaded false, since that is derived from the name and shares its signal.
    setProfileID({});
    // Empties the model but keeps the object, because the profiles property is CONSTANT and views
    // may hold on to the pointer.
    m_profiles->setItems({});
}

} // namespace kit

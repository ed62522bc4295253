/*
 * Collects notifications through a mediator that the facade owns, so that tests can read them
 * later in order of arrival.
 */
#include "tests/support/NotificationLog.h"

#include <algorithm>

namespace support {

NotificationLog& NotificationLog::attach(platform::Facade& facade, const QStringList& names)
{
    // The running number gives each log a name of its own, so one facade can hold several.
    static int count = 0;
    auto log = std::make_unique<NotificationLog>(QString("NotificationLog%1").arg(++count), names);
    // Taken before the move empties the pointer; it is valid only while the mediator stays
    // registered.
    NotificationLog& attached = *log;
    facade.registerMediator(std::move(log));
    return attached;
}

NotificationLog::NotificationLog(const QString& mediatorName, QStringList names)
    : Mediator(mediatorName)
    , m_names(std::move(names))
{
}

void NotificationLog::handleNotification(const platform::Notification& notification)
{
    heard.append(notification);
}

QStringList NotificationLog::takeNames()
{
    QStringList names;
    // With 5 entries heard and 3 taken, this yields the last two; heard itself stays whole for
    // lastBody.
    for (; m_taken < heard.size(); ++m_taken)
        names.append(heard[m_taken].name);
    return names;
}

QVariant NotificationLog::lastBody(const QString& name) const
{
    const auto found = std::find_if(heard.rbegin(), heard.rend(),
                                    [&](const auto& entry) { return entry.name == name; });
    return found == heard.rend() ? QVariant() : found->body;
}

} // namespace support

#pragma once

#include "platform/mvc/Mediator.h"

namespace support {

/// Observes the given notifications as a mediator does, and keeps them in order.
class NotificationLog final : public platform::Mediator {
public:
    /// Registers a new log, which the facade owns.
    static NotificationLog& attach(platform::Facade& facade, const QStringList& names);

    NotificationLog(const QString& mediatorName, QStringList names);

    QStringList listNotificationInterests() const override { return m_names; }
    void handleNotification(const platform::Notification& notification) override;

    /// The names heard since the last call.
    QStringList takeNames();
    /// The body of the latest notification of that name.
    QVariant lastBody(const QString& name) const;

    QList<platform::Notification> heard;

private:
    QStringList m_names;
    qsizetype m_taken = 0;
};

} // namespace support

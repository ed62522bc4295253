#pragma once

#include <QObject>

namespace platform {

/// The device's push notifications.
class PushService : public QObject {
    Q_OBJECT

public:
    /// Resumes an earlier run's registration, if there is one.
    virtual void initialise() = 0;

    virtual bool isSupported() const = 0;
    /// Whether the user allows notifications.
    virtual bool isEnabled() const = 0;

    /// Asks for the device's token. Answers later with registered() or registrationFailed(), or
    /// throws an Error at once.
    virtual void registerDevice(const QString& sender) = 0;

signals:
    void registered(const QString& token);
    void registrationFailed(const QString& reason);
    void notificationReceived();
    /// The service stopped delivering. It recovers by itself.
    void errorOccurred();
};

} // namespace platform

#pragma once

#include "platform/mvc/Facade.h"

#include <QObject>

#include <memory>

namespace platform {

/// What commands, proxies and mediators share: the way to the facade that they are registered with.
class Notifier {
public:
    Notifier() = default;
    virtual ~Notifier() = default;
    Q_DISABLE_COPY_MOVE(Notifier)

    template <typename Body = QVariant>
    void sendNotification(const QString& name, const Body& body = {},
                          const QString& type = {}) const
    {
        if (m_facade)
            m_facade->sendNotification(name, body, type);
    }

protected:
    Facade& facade() const;

    /// The proxy registered under `P::NAME`, for those that exist for the whole run.
    template <typename P>
    P& proxy() const
    {
        return facade().proxy<P>();
    }

    /// The owner to give listeners, connections, timers and requests, so that they end when this
    /// object is removed from the facade or destroyed.
    QObject* lifetime() const;

private:
    friend class Facade;

    Facade* m_facade = nullptr;
    mutable std::unique_ptr<QObject> m_lifetime;
};

} // namespace platform

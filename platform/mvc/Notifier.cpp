/*
 * Facade sets m_facade only after construction, so facade() throws in a constructor; the lifetime
 * object is made on demand.
 */
#include "platform/mvc/Notifier.h"

#include "platform/core/Error.h"

namespace platform {

Facade& Notifier::facade() const
{
    if (!m_facade)
        throw Error("The facade was used before registering with it.");
    return *m_facade;
}

QObject* Notifier::lifetime() const
{
    if (!m_lifetime)
        m_lifetime = std::make_unique<QObject>();
    return m_lifetime.get();
}

} // namespace platform

/*
 * Routes notifications by name through lists of shared Observer entries, each standing for a
 * mediator or for the command mapped to that name. notifyObservers() walks a copy of the list, so
 * handlers may register and remove while it runs. Removed proxies and mediators pass through
 * retire(), which ends their lifetime() object at once and destroys them later.
 */
#include "platform/mvc/Facade.h"

#include "platform/core/CallLater.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

namespace platform {

struct Facade::Observer {
    Mediator* mediator = nullptr; ///< Null for the command that the name is mapped to.
    bool removed = false;
};

Facade::Facade() = default;

Facade::~Facade() = default;

void Facade::registerCommand(const QString& name, CommandClass command)
{
    if (!hasCommand(name))
        m_observers[name].append(std::make_shared<Observer>());
    m_commands.insert(name, std::move(command));
}

bool Facade::hasCommand(const QString& name) const
{
    return m_commands.contains(name);
}

void Facade::executeCommand(const CommandClass& command, const Notification& notification)
{
    const std::unique_ptr<Command> instance = command();
    instance->m_facade = this;
    instance->execute(notification);
}

void Facade::registerProxy(std::unique_ptr<Proxy> proxy)
{
    Proxy& added = *proxy;
    added.m_facade = this;
    // The new proxy can already be found by name when the old one's onRemove() runs, and its own
    // onRegister() comes last.
    if (auto replaced = std::exchange(m_proxies[added.proxyName()], std::move(proxy))) {
        replaced->onRemove();
        retire(std::move(replaced));
    }
    added.onRegister();
}

void Facade::registerMediator(std::unique_ptr<Mediator> mediator)
{
    Mediator& added = *mediator;
    // try_emplace() leaves its argument alone when the name is taken, so the rejected mediator is
    // destroyed on return without onRegister().
    if (!m_mediators.try_emplace(added.mediatorName(), std::move(mediator)).second)
        return;

    added.m_facade = this;
    // One entry serves all the mediator's names, so its single flag silences it under each of
    // them.
    const auto observer = std::make_shared<Observer>(Observer{&added});
    for (const QString& name : added.listNotificationInterests())
        m_observers[name].append(observer);
    added.onRegister();
}

void Facade::removeMediator(const QString& name)
{
    auto entry = m_mediators.extract(name);
    if (!entry)
        return;

    std::unique_ptr<Mediator> mediator = std::move(entry.mapped());
    for (auto& observers : m_observers) {
        observers.removeIf([&](const auto& observer) {
            // The flag reaches the list copies that running deliveries hold; erasing the entry
            // alone would not.
            observer->removed |= observer->mediator == mediator.get();
            return observer->removed;
        });
    }
    // The name is free and the observers are gone by now, but facade() still works for the hook.
    mediator->onRemove();
    retire(std::move(mediator));
}

bool Facade::hasMediator(const QString& name) const
{
    return m_mediators.contains(name);
}

Mediator* Facade::retrieveMediator(const QString& name) const
{
    const auto entry = m_mediators.find(name);
    return entry == m_mediators.end() ? nullptr : entry->second.get();
}

QStringList Facade::mediatorNames() const
{
    QStringList names;
    for (const auto& entry : m_mediators)
        names.append(entry.first);
    return names;
}

void Facade::notifyObservers(const Notification& notification)
{
    const auto observers = m_observers.value(notification.name);
    for (const auto& observer : observers) {
        if (observer->removed)
            continue;
        // The command is looked up at its turn, so a remapping made earlier in this delivery
        // already counts.
        if (observer->mediator)
            observer->mediator->handleNotification(notification);
        else
            executeCommand(m_commands.value(notification.name), notification);
    }
}

Proxy* Facade::findProxy(const QString& name) const
{
    const auto entry = m_proxies.find(name);
    return entry == m_proxies.end() ? nullptr : entry->second.get();
}

/// Silences the object now but destroys it later, since one of its functions may still be running.
void Facade::retire(std::unique_ptr<Notifier> notifier)
{
    // Comes after onRemove(), so whatever that hook tied to lifetime() ends here as well.
    notifier->m_lifetime.reset();
    m_retired.push_back(std::move(notifier));
    callLater(&m_lifetime, [this] { m_retired.clear(); });
}

} // namespace platform

#pragma once

#include "platform/core/Error.h"
#include "platform/mvc/Notification.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Command;
class Mediator;
class Notifier;
class Proxy;

/// Stands for a command's class: each call makes one instance.
using CommandClass = std::function<std::unique_ptr<Command>()>;

template <typename C>
CommandClass commandClass()
{
    return [] { return std::make_unique<C>(); };
}

/// The hub of the model-view-controller core. It owns the proxies and mediators, and delivers each
/// notification to its observers in the order in which they were registered.
///
/// Delivery is synchronous and nested. An observer that is added during a delivery does not get
/// that notification, and neither does one that is removed before its turn.
class Facade {
public:
    Facade();
    virtual ~Facade();
    Q_DISABLE_COPY_MOVE(Facade)

    template <typename Body = QVariant>
    void sendNotification(const QString& name, const Body& body = {}, const QString& type = {})
    {
        notifyObservers({name, toVariant(body), type});
    }

    /// Maps a name to one command class. Mapping it again keeps its place among the observers.
    void registerCommand(const QString& name, CommandClass command);
    template <typename C>
    void registerCommand(const QString& name)
    {
        registerCommand(name, commandClass<C>());
    }
    bool hasCommand(const QString& name) const;
    void executeCommand(const CommandClass& command, const Notification& notification);

    /// Replaces a proxy of the same name.
    void registerProxy(std::unique_ptr<Proxy> proxy);
    /// Null when no proxy of the class has that name.
    template <typename P>
    P* retrieveProxy(const QString& name = P::NAME) const
    {
        return dynamic_cast<P*>(findProxy(name));
    }
    /// For a proxy that must be there.
    template <typename P>
    P& proxy() const
    {
        if (P* found = retrieveProxy<P>())
            return *found;
        throw Error(QString("No proxy is registered as %1.").arg(P::NAME));
    }

    /// Does nothing when the name is taken.
    void registerMediator(std::unique_ptr<Mediator> mediator);
    /// Does nothing for an absent name. A mediator may cause its own removal.
    void removeMediator(const QString& name);
    bool hasMediator(const QString& name) const;
    Mediator* retrieveMediator(const QString& name) const;
    QStringList mediatorNames() const;

private:
    struct Observer;

    void notifyObservers(const Notification& notification);
    Proxy* findProxy(const QString& name) const;
    void retire(std::unique_ptr<Notifier> notifier);

    QHash<QString, CommandClass> m_commands;
    QHash<QString, QList<std::shared_ptr<Observer>>> m_observers;
    std::map<QString, std::unique_ptr<Proxy>> m_proxies;
    std::map<QString, std::unique_ptr<Mediator>> m_mediators;
    std::vector<std::unique_ptr<Notifier>> m_retired;
    QObject m_lifetime;
};

} // namespace platform

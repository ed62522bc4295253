#pragma once

#include "platform/core/CallLater.h"
#include "platform/event/EventDispatcher.h"
#include "platform/mvc/Notifier.h"

#include <QPointer>
#include <QStringList>

namespace platform {

/// Joins a view to the model: turns the view's events into notifications, and the notifications
/// that it observes into calls on the view.
class Mediator : public Notifier {
public:
    explicit Mediator(QString name, QObject* viewComponent = nullptr)
        : m_name(std::move(name))
        , m_viewComponent(viewComponent)
    {
    }

    const QString& mediatorName() const { return m_name; }
    QObject* viewComponent() const { return m_viewComponent; }

    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification&) {}

    /// Runs once the mediator's observers are in place.
    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    /// Hands the target's events of `type` to a member function, until the mediator is removed.
    template <typename Derived, typename... E>
    void listen(QObject* target, const QString& type, void (Derived::*handler)(E...))
    {
        addEventListener(target, type, lifetime(),
                         detail::bound(static_cast<Derived*>(this), handler));
    }

    /// Defers work by a frame. It is dropped if the mediator is removed first.
    void callLater(std::function<void()> work) { platform::callLater(lifetime(), std::move(work)); }

private:
    QString m_name;
    QPointer<QObject> m_viewComponent;
};

} // namespace platform

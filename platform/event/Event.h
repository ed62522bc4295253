#pragma once

#include <QPointer>
#include <QString>

#include <memory>

namespace platform {

/// A named event of the item tree. Subclasses add their payload; see EventDispatcher.h.
class Event {
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    /// The object on which the event was raised.
    QObject* target() const { return m_target; }
    /// The object whose listeners are running: the target or, while bubbling, a container of it.
    QObject* currentTarget() const { return m_currentTarget; }

    void preventDefault() { m_defaultPrevented = m_cancelable; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    /// Lets the current target's other listeners run, but no container's.
    void stopPropagation() { m_reach = std::min(m_reach, Reach::CurrentTarget); }
    void stopImmediatePropagation() { m_reach = Reach::Nobody; }

    /// The fresh event that is delivered when this one is raised a second time.
    virtual std::unique_ptr<Event> clone() const;

private:
    friend class EventDispatcher;

    enum class Reach { Nobody, CurrentTarget, Everybody };

    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_raised = false;
    bool m_defaultPrevented = false;
    Reach m_reach = Reach::Everybody;
    QPointer<QObject> m_target;
    QPointer<QObject> m_currentTarget;
};

} // namespace platform

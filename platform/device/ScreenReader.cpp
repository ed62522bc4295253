#include "platform/device/ScreenReader.h"

#include "platform/core/AccessibleAttachment.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

constexpr auto DESCRIPTION = "description";

/// A static text that takes the reader's focus for a moment.
class Announcement final : public QAccessibleObject {
public:
    Announcement(QObject* object, QObject* source, QString text)
        : QAccessibleObject(object)
        , m_source(source)
        , m_text(std::move(text))
    {
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QWindow* window() const override { return QGuiApplication::focusWindow(); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = state.focused = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_text : QString();
    }

    QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* source = QAccessible::queryAccessibleInterface(m_source);
        return source ? source : QAccessible::queryAccessibleInterface(window());
    }

private:
    QPointer<QObject> m_source;
    QString m_text;
};

void sendFocus(QObject* object)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object)) {
        QAccessibleEvent event(accessible, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

AccessibleScreenReader::AccessibleScreenReader()
    : m_guard(std::make_unique<QObject>())
{
    // The focus settles once the events of its move have been handled.
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, m_guard.get(), [this] {
        QTimer::singleShot(0, m_guard.get(), [this] {
            m_settledFocus = QGuiApplication::focusObject();
            if (m_described && m_described->parent() != m_settledFocus)
                restoreDescription();
        });
    });
}

AccessibleScreenReader::~AccessibleScreenReader()
{
    restoreDescription();
}

bool AccessibleScreenReader::isActive() const
{
    return QAccessible::isActive();
}

void AccessibleScreenReader::announce(QObject* source, const QString& text)
{
    QObject* focused = QGuiApplication::focusObject();
    QObject* attachment = accessibleAttachment(focused);
    if (attachment && focused != m_settledFocus) {
        describe(attachment, text);
        return;
    }

    // A new object each time, as a reader passes over focus that stays where it is. Qt deletes the
    // interface along with its object. The control that has the focus takes it back at once.
    m_passing = std::make_unique<QObject>();
    auto* announcement = new Announcement(m_passing.get(), source, text);
    QAccessible::registerAccessibleInterface(announcement);
    QAccessibleEvent event(announcement, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    sendFocus(focused);
}

void AccessibleScreenReader::describe(QObject* attachment, const QString& text)
{
    if (attachment != m_described) {
        restoreDescription();
        m_described = attachment;
        m_ownDescription = attachment->property(DESCRIPTION).toString();
    }
    m_announcement = text;
    attachment->setProperty(DESCRIPTION, text);
}

void AccessibleScreenReader::restoreDescription()
{
    if (m_described && m_described->property(DESCRIPTION).toString() == m_announcement)
        m_described->setProperty(DESCRIPTION, m_ownDescription);
    m_described = nullptr;
}

} // namespace platform

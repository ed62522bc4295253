#include "platform/device/ScreenReader.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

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
        if (kind == QAccessible::Name)
            return m_text;

        // The announcement cuts the focused control's name short, so that name follows it.
        const auto* focused = QAccessible::queryAccessibleInterface(QGuiApplication::focusObject());
        const QString name = focused ? focused->text(QAccessible::Name) : QString();
        return kind == QAccessible::Description && !m_text.contains(name) ? name : QString();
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

} // namespace

bool AccessibleScreenReader::isActive() const
{
    return QAccessible::isActive();
}

void AccessibleScreenReader::announce(QObject* source, const QString& text)
{
    // A new object each time, as a reader passes over focus that stays where it is. Qt deletes the
    // interface along with its object.
    m_announcement = std::make_unique<QObject>();
    auto* announcement = new Announcement(m_announcement.get(), source, text);
    QAccessible::registerAccessibleInterface(announcement);

    QAccessibleEvent event(announcement, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform

#include "platform/device/ScreenReader.h"

#include "platform/core/AccessibleAttachment.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

constexpr auto DESCRIPTION = "description";

/// How Orca, in English, names the roles of the controls that take the focus. Where another reader
/// names one otherwise, a text that it would repeat is merely said twice.
const QHash<QAccessible::Role, QString> ROLE_NAMES{
    {QAccessible::Button, "push button"}, {QAccessible::RadioButton, "radio button"},
    {QAccessible::CheckBox, "check box"}, {QAccessible::PageTab, "page tab"},
    {QAccessible::Link, "link"},          {QAccessible::ListItem, "list item"},
    {QAccessible::EditableText, "text"},  {QAccessible::Slider, "slider"},
};

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression NO_WORD(R"(\W+)");
    return text.toLower().split(NO_WORD, Qt::SkipEmptyParts);
}

/// Whether the text holds no word beyond the control's name and its role, which a reader says of
/// the control anyway: "Button, Submit" of a push button named Submit.
bool repeatsWhatIsSaid(const QString& text, QObject* control)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return false;
    const QStringList said =
        wordsOf(accessible->text(QAccessible::Name) + ' ' + ROLE_NAMES.value(accessible->role()));
    return std::ranges::all_of(wordsOf(text),
                               [&](const QString& word) { return said.contains(word); });
}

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

/// Gives a control its own description back, unless something has replaced what was said.
void giveBack(QObject* attachment, const QString& own, const QString& said)
{
    if (attachment && attachment->property(DESCRIPTION).toString() == said)
        attachment->setProperty(DESCRIPTION, own);
}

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
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, m_guard.get(),
                     [this](QObject* focused) {
                         if (m_described && m_described->parent() != focused)
                             restoreDescription();
                     });
}

AccessibleScreenReader::~AccessibleScreenReader()
{
    giveBack(m_described, m_ownDescription, m_announcement);
}

bool AccessibleScreenReader::isActive() const
{
    return QAccessible::isActive();
}

void AccessibleScreenReader::announce(QObject* source, const QString& text)
{
    QObject* focused = QGuiApplication::focusObject();
    if (QObject* attachment = accessibleAttachment(focused)) {
        if (!repeatsWhatIsSaid(text, focused))
            describe(attachment, text);
        return;
    }

    // A new object each time, as a reader passes over focus that stays where it is. Qt deletes the
    // interface along with its object. What has the focus, if anything, takes it back at once.
    m_passing = std::make_unique<QObject>();
    auto* announcement = new Announcement(m_passing.get(), source, text);
    QAccessible::registerAccessibleInterface(announcement);
    QAccessibleEvent event(announcement, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    sendFocus(focused);
}

void AccessibleScreenReader::describe(QObject* attachment, const QString& text)
{
    const QString current = attachment->property(DESCRIPTION).toString();
    if (attachment != m_described) {
        restoreDescription();
        m_described = attachment;
        m_ownDescription = current;
    } else if (current != m_announcement) {
        // The control's own description has changed since, as an error does.
        m_ownDescription = current;
    }
    // After what the control says of itself, such as an error.
    const QString& own = m_ownDescription;
    const auto separator = own.isEmpty() ? "" : own.back().isPunct() ? " " : ". ";
    m_announcement = own + separator + text;
    attachment->setProperty(DESCRIPTION, m_announcement);
}

void AccessibleScreenReader::restoreDescription()
{
    if (!m_described)
        return;
    // Once the move of the focus has been handled, as it may leave a control that is being
    // destroyed, and that is gone by then.
    QTimer::singleShot(0, m_guard.get(),
                       [attachment = m_described, own = m_ownDescription, said = m_announcement] {
                           giveBack(attachment, own, said);
                       });
    m_described = nullptr;
}

} // namespace platform

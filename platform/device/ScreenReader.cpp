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
    // Once the move of the focus has been handled, as it may leave a control that is being
    // destroyed, and that is gone by then. The focus may come back meanwhile.
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, m_guard.get(), [this] {
        if (!m_lent.empty())
            QTimer::singleShot(0, m_guard.get(), [this] { restoreUnfocused(); });
    });
}

AccessibleScreenReader::~AccessibleScreenReader()
{
    for (const Lent& lent : m_lent)
        giveBack(lent);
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
    auto lent = std::ranges::find_if(
        m_lent, [attachment](const Lent& each) { return each.attachment == attachment; });
    if (lent == m_lent.end())
        lent = m_lent.insert(m_lent.end(), {attachment, {}, {}});
    const QString current = attachment->property(DESCRIPTION).toString();
    // The control's own description may have changed since, as an error does. Otherwise it still
    // holds what we said, also where the focus left it and came back before it was given back.
    if (current != lent->said)
        lent->own = current;

    // After what the control says of itself, such as an error.
    const QString& own = lent->own;
    const auto separator = own.isEmpty() ? "" : own.back().isPunct() ? " " : ". ";
    lent->said = own + separator + text;
    attachment->setProperty(DESCRIPTION, lent->said);
}

void AccessibleScreenReader::restoreUnfocused()
{
    const QObject* focused = QGuiApplication::focusObject();
    std::erase_if(m_lent, [focused](const Lent& lent) {
        if (lent.attachment && lent.attachment->parent() == focused)
            return false;
        giveBack(lent);
        return true;
    });
}

void AccessibleScreenReader::giveBack(const Lent& lent)
{
    if (lent.attachment && lent.attachment->property(DESCRIPTION).toString() == lent.said)
        lent.attachment->setProperty(DESCRIPTION, lent.own);
}

} // namespace platform

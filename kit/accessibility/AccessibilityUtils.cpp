/*
 * Turns components into sentences and passes them to the screen reader. A script begins with the
 * component's own kind, words and value, then goes down through its visible children. Speech for
 * the application runs through its record: queue() adds to the name, sayQueue() speaks what has
 * gathered there, and say() replaces the name, then empties it after the delay and puts the
 * earlier flags back. read() instead leaves the words on the component, with no reset to follow.
 */
#include "kit/accessibility/AccessibilityUtils.h"

#include "kit/accessibility/UIComponentType.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/device/ScreenReader.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

#include <QAccessible>

using namespace platform;

namespace kit {

namespace {

bool isReaderActive()
{
    return runtime().screenReader().isActive();
}

/// Null while there is nobody to speak to.
QObject* speakingApplication()
{
    return isReaderActive() ? stage().application() : nullptr;
}

void announce(QObject* source, const QString& text)
{
    // Starting from the present record keeps its description; the name and the flags are
    // overwritten.
    auto record = AccessibilityProperties::of(source).value_or(AccessibilityProperties());
    record.name = text;
    record.silent = false;
    record.noAutoLabeling = record.forceSimple = true;
    // The record goes on before the reader is called, so the source already bears the new name
    // when the announcement is made.
    record.attachTo(source);
    runtime().screenReader().announce(source, text);
}

QString sentence(const QString& text)
{
    // Empty text stays empty, so a missing part leaves no stray stop in a script; "Rate" becomes
    // "Rate. ".
    return text.isEmpty() ? text : text + ". ";
}

QString accessibilityString(const QQuickItem& component)
{
    // A record wins even when both its texts are empty; `accessibleName` counts only where there
    // is none.
    if (const auto record = AccessibilityProperties::of(&component))
        return sentence(record->name) + sentence(record->description);
    return sentence(component.property("accessibleName").toString());
}

QString getValueString(QQuickItem& component, const UIComponentType& type)
{
    if (type.TypeId() == UIComponentType::RADIOBUTTON) {
        const QAccessibleInterface* button = UIComponentType::accessibleOf(&component);
        if (button)
            return button->text(QAccessible::Name) + (button->state().checked ? " selected" : "");
    }

    /// The first property that the component has decides, by the property that it names.
    struct Source {
        const char* property;
        const char* read;
        bool mustBeNumber;
    };
    // The order decides: a component with both `realValue` and `text` is read by its number.
    // `rawText` only selects its row, and `text` supplies the words.
    static constexpr Source SOURCES[]{{"realValue", "realValue", true},  {"values", "values", true},
                                      {"rawText", "text", false},        {"text", "text", false},
                                      {"textValue", "textValue", false}, {"value", "value", true},
                                      {"label", "label", false}};
    for (const auto& [property, read, mustBeNumber] : SOURCES) {
        // The meta-object knows declared properties only, so one that setProperty() added at run
        // time is not found here.
        if (component.metaObject()->indexOfProperty(property) < 0)
            continue;
        const QVariant value = component.property(read);
        // A list of one number counts as that number.
        const QString text = isNone(value) ? QString() : toText(value);
        // This ends the search even when the number is unusable: no later row is tried, and the
        // value stays unspoken.
        return mustBeNumber && qIsNaN(toNumber(text)) ? QString() : text;
    }
    return {};
}

QString elementScript(QQuickItem* component)
{
    const UIComponentType type(component);
    if (!type.NeedsToBeRead())
        return {};
    // A text input named "Rate" that holds 5 gives "Text Input. Rate. 5. ". A simple kind leaves
    // its name out, so a slider at 5 gives just "Slider. 5. ".
    return type.toString() + (type.IsSimple() ? QString() : accessibilityString(*component))
        + sentence(getValueString(*component, type));
}

QString childrenScript(QQuickItem& component)
{
    // A skin that stands for its control has been read with it.
    const auto* host = qobject_cast<SkinnableComponent*>(&component);
    if (host && UIComponentType(&component).NeedsToBeRead())
        return {};

    QString script;
    for (QQuickItem* child : component.childItems()) {
        // A hidden child drops out with all that is inside it. A visible one of no known kind is
        // passed through to its children; one of a known kind speaks for itself, and its children
        // are not visited.
        if (child->isVisible())
            script += UIComponentType(child).ReadChildren() ? childrenScript(*child)
                                                            : elementScript(child);
    }
    return script;
}

} // namespace

AccessibilityProperties AccessibilityUtils::setCustomAccesibility(const QString& name,
                                                                  const QString& description)
{
    return {.name = name, .description = description};
}

void AccessibilityUtils::resetAccessibilityProperties(bool forceSimple, bool noAutoLabeling,
                                                      bool silent)
{
    QObject* application = speakingApplication();
    // Without an active reader the application is null and has no record, so this one test also
    // guards the attachTo() below.
    if (!AccessibilityProperties::of(application))
        return;
    const AccessibilityProperties record{
        .silent = silent, .noAutoLabeling = noAutoLabeling, .forceSimple = forceSimple};
    record.attachTo(application);
}

void AccessibilityUtils::queue(const QString& text, bool raise)
{
    QObject* application = speakingApplication();
    if (!application)
        return;
    auto record = AccessibilityProperties::of(application).value_or(AccessibilityProperties());
    // Queueing "Saved" and then "Next step" leaves "Saved. Next step. " in the name.
    record.name += text + ". ";
    record.attachTo(application);
    if (raise)
        dispatchEvent(application, Event(ACCESSIBILITY_QUEUED));
}

void AccessibilityUtils::sayQueue(const QString& text, std::chrono::milliseconds delay)
{
    queue(text);
    // Reads the record back after queue() has added to it, so the earlier sentences are spoken
    // along with this one.
    if (const auto record = AccessibilityProperties::of(speakingApplication()))
        say(record->name, delay);
}

void AccessibilityUtils::say(const QString& text, std::chrono::milliseconds delay)
{
    QObject* application = speakingApplication();
    if (!application)
        return;
    // Must be read before announce(), which overwrites the flags that the reset is to bring back.
    const auto before =
        AccessibilityProperties::of(application)
            .value_or(AccessibilityProperties{.noAutoLabeling = true, .forceSimple = true});
    announce(application, text);
    // The flags are captured by value because the timer fires after this function has returned. If
    // the reader has stopped by then, the reset changes nothing.
    runtime().clock().singleShot(delay, application, [before] {
        resetAccessibilityProperties(before.forceSimple, before.noAutoLabeling, before.silent);
    });
}

void AccessibilityUtils::screenRead(QQuickItem* component)
{
    // say() tests this too; testing here first spares the walk through the component tree.
    if (isReaderActive())
        say(getScreenReaderScript(component));
}

void AccessibilityUtils::sayElement(QQuickItem* component)
{
    if (isReaderActive())
        say(elementScript(component));
}

QString AccessibilityUtils::appendScreenReaderScript(QQuickItem* component, const QString& text)
{
    return text + getScreenReaderScript(component);
}

QString AccessibilityUtils::getScreenReaderScript(QQuickItem* component)
{
    return component ? elementScript(component) + childrenScript(*component) : QString();
}

void AccessibilityUtils::read(QQuickItem* component)
{
    if (component && isReaderActive())
        announce(component, getScreenReaderScript(component));
}

void AccessibilityUtils::resetAccessibilityToOriginal(QQuickItem* component)
{
    // Keeps the texts and turns all three flags off, among them the two that announce() turned on.
    const auto record = AccessibilityProperties::of(component);
    if (record && isReaderActive())
        setCustomAccesibility(record->name, record->description).attachTo(component);
}

} // namespace kit

/*
 * Sorts a component into a kind by its accessible role, and gives that kind its spoken prefix. The
 * role is taken from the component, or from its skin if the component has none. It is looked up
 * once, on construction, so an object does not follow later changes of the component.
 */
#include "kit/accessibility/UIComponentType.h"

#include "kit/ui/components/TextInput.h"

#include <QAccessible>

namespace kit {

namespace {

using enum UIComponentType::Id;

UIComponentType::Id classify(QQuickItem* component)
{
    // A role that is not listed becomes NA, which makes a script pass over the component and go on
    // to its children.
    static const QHash<QAccessible::Role, UIComponentType::Id> byRole{
        {QAccessible::StaticText, LABEL},
        {QAccessible::Heading, LABEL},
        {QAccessible::ComboBox, COMBOBOX},
        {QAccessible::Link, LINK},
        {QAccessible::RadioButton, RADIOBUTTON},
        {QAccessible::Button, BUTTON},
        {QAccessible::CheckBox, BUTTON},
        {QAccessible::PageTab, BUTTON},
        {QAccessible::Graphic, IMAGE},
        {QAccessible::EditableText, TEXTINPUT},
        {QAccessible::Slider, SLIDER},
        {QAccessible::SpinBox, STEPPER},
        {QAccessible::Chart, CHART},
    };

    // It has its role deep in its skin.
    if (qobject_cast<TextInput*>(component))
        return TEXTINPUT;

    const QAccessibleInterface* accessible = UIComponentType::accessibleOf(component);
    const auto id = accessible ? byRole.value(accessible->role(), NA) : NA;
    // Text that acts as a button is announced as a link. Without a `buttonMode` property the value
    // is invalid and reads as false.
    return id == LABEL && component->property("buttonMode").toBool() ? LINK : id;
}

} // namespace

UIComponentType::UIComponentType(QQuickItem* component)
    : m_id(classify(component))
{
}

QAccessibleInterface* UIComponentType::accessibleOf(QQuickItem* component)
{
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(component);
    // An interface without a role says nothing about the kind, so the skin is asked instead. The
    // result may still be null, and callers have to test it.
    if (own && own->role() != QAccessible::NoRole)
        return own;
    const auto* host = qobject_cast<platform::SkinnableComponent*>(component);
    return host ? QAccessible::queryAccessibleInterface(host->skin()) : nullptr;
}

QString UIComponentType::toString() const
{
    static const QHash<Id, QString> prefixes{
        {LINK, "Clickable link. "},
        {INFOICON, "Information icon. "},
        {SLIDER, "Slider. "},
        {BUTTON, "Button. "},
        {CHART, "Chart. "},
        {RADIOBUTTON, "Radio button. "},
        {TEXTINPUT, "Text Input. "},
        {COMBOBOX, "Combo box. "},
        {STEPPER, "Numeric stepper input. "},
    };
    // LABEL, IMAGE and NA have no entry and yield empty text, so nothing is spoken ahead of their
    // words.
    return prefixes.value(m_id);
}

} // namespace kit

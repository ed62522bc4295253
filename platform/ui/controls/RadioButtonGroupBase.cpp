#include "platform/ui/controls/RadioButtonGroupBase.h"

#include "platform/text/Conversions.h"
#include "platform/ui/controls/RadioButton.h"

#include <algorithm>

namespace platform {

QVariant RadioButtonGroupBase::selectedValue() const
{
    return m_selection ? m_selection->value() : QVariant();
}

void RadioButtonGroupBase::setSelectedValue(const QVariant& value)
{
    RadioButton* button = buttonWith(value);
    m_awaitedValue = button ? QVariant() : value;
    select(button);
}

bool RadioButtonGroupBase::awaitsValue() const
{
    return !isNone(m_awaitedValue);
}

void RadioButtonGroupBase::addButton(RadioButton& button)
{
    m_buttons.append(&button);
    connect(&button, &RadioButton::selectedChanged, this, [this, &button] { follow(button); });
    connect(&button, &RadioButton::valueChanged, this, [this, &button] { follow(button); });
    connect(&button, &RadioButton::toggled, this, &RadioButtonGroupBase::changed);
    follow(button);
}

void RadioButtonGroupBase::removeButton(RadioButton& button)
{
    button.disconnect(this);
    m_buttons.removeOne(&button);
    if (m_selection == &button)
        m_selection = nullptr;
}

RadioButton* RadioButtonGroupBase::neighbourOf(const RadioButton& button, int step) const
{
    // QML adds the buttons in no fixed order, so their places on the screen give it.
    QList<RadioButton*> usable = m_buttons;
    usable.removeIf([](const auto* each) { return !each->isEnabled() || !each->isVisible(); });
    std::ranges::sort(usable, {}, [](const RadioButton* each) {
        const QPointF place = each->mapToScene({});
        return std::pair(place.y(), place.x());
    });

    const qsizetype count = usable.size();
    return count > 1 ? usable[(usable.indexOf(&button) + step + count) % count] : nullptr;
}

RadioButton* RadioButtonGroupBase::buttonWith(const QVariant& value) const
{
    if (isNone(value))
        return nullptr;
    RadioButton* looseMatch = nullptr;
    for (RadioButton* button : m_buttons) {
        if (!looselyEqual(value, button->value()))
            continue;
        if (isBoolean(value) == isBoolean(button->value()))
            return button;
        looseMatch = looseMatch ? looseMatch : button;
    }
    return looseMatch;
}

void RadioButtonGroupBase::select(RadioButton* button)
{
    RadioButton* former = std::exchange(m_selection, button);
    if (former == button)
        return;
    if (former)
        former->setSelected(false);
    if (button) {
        m_awaitedValue.clear();
        button->setSelected(true);
    }
    emit selectionChanged();
}

void RadioButtonGroupBase::follow(RadioButton& button)
{
    if (button.isSelected() || buttonWith(m_awaitedValue) == &button)
        select(&button);
    else if (m_selection == &button)
        select(nullptr);
}

} // namespace platform

#include "platform/ui/controls/RadioButtonGroupBase.h"

#include "platform/core/Tracked.h"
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
    connect(&button, &RadioButton::selectedChanged, this,
            [this, &button] { followSelection(button); });
    connect(&button, &RadioButton::valueChanged, this, [this] {
        if (m_changing == 0)
            settle();
    });
    connect(&button, &RadioButton::toggled, this, &RadioButtonGroupBase::changed);
    if (button.isSelected())
        select(&button);
    else
        settle();
}

void RadioButtonGroupBase::removeButton(RadioButton& button)
{
    button.disconnect(this);
    m_buttons.removeOne(&button);
    if (m_selection == &button) {
        m_selection = nullptr;
        announce();
    }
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
    if (isNone(value)) {
        RadioButton* button = buttonOfNone();
        return m_buttons.contains(button) ? button : nullptr;
    }
    const auto kindOf = [](const QVariant& each) {
        return isBoolean(each) ? 1 : isNumber(each) ? 2 : isText(each) ? 3 : 0;
    };
    RadioButton* ownKind = nullptr;
    RadioButton* otherKind = nullptr;
    for (RadioButton* button : m_buttons) {
        if (looselyEqual(value, button->value()))
            (kindOf(value) == kindOf(button->value()) ? ownKind : otherKind) = button;
    }
    return ownKind ? ownKind : otherKind;
}

void RadioButtonGroupBase::placeLast(RadioButton& button)
{
    if (m_buttons.removeOne(&button))
        m_buttons.append(&button);
}

void RadioButtonGroupBase::changeButtons(const std::function<void()>& change)
{
    ++m_changing;
    try {
        change();
    } catch (...) {
        if (--m_changing == 0)
            settle();
        throw;
    }
    if (--m_changing == 0)
        settle();
}

void RadioButtonGroupBase::select(RadioButton* button)
{
    if (button)
        m_awaitedValue.clear();
    RadioButton* former = std::exchange(m_selection, button);
    if (former && former != button)
        former->setSelected(false);
    if (button)
        button->setSelected(true);
    announce();
}

void RadioButtonGroupBase::followSelection(RadioButton& button)
{
    if (button.isSelected())
        select(&button);
    else if (m_selection == &button)
        select(nullptr);
}

void RadioButtonGroupBase::settle()
{
    // The group stands for the value that it told of last, which its model holds: the button that
    // has that value now shows it. Where none has, the selected button shows its own new value.
    const QVariant wanted = awaitsValue() ? m_awaitedValue : m_announcedValue;
    if (RadioButton* button = buttonWith(wanted))
        select(button);
    else
        announce();
}

void RadioButtonGroupBase::announce()
{
    const QVariant value = selectedValue();
    if (m_announcedButton == m_selection && isSame(m_announcedValue, value))
        return;
    m_announcedButton = m_selection;
    m_announcedValue = value;
    emit selectionChanged();
}

} // namespace platform

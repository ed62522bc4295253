#include "platform/ui/controls/RadioButtonGroupBase.h"

#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"
#include "platform/ui/controls/RadioButton.h"

#include <algorithm>

namespace platform {

namespace {

/// Booleans, numbers and texts are each a kind of their own.
int kindOf(const QVariant& value)
{
    return isBoolean(value) ? 1 : isNumber(value) ? 2 : isText(value) ? 3 : 0;
}

} // namespace

QVariant RadioButtonGroupBase::selectedValue() const
{
    return m_selection ? m_selection->value() : QVariant();
}

void RadioButtonGroupBase::setSelectedValue(const QVariant& value)
{
    m_heldValue = value;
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
            settle(false);
    });
    connect(&button, &RadioButton::toggled, this, [this, &button] {
        m_heldValue = button.value();
        emit changed();
    });
    if (button.isSelected())
        select(&button);
    else
        settle(false);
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
            settle(true);
        throw;
    }
    if (--m_changing == 0)
        settle(true);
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

void RadioButtonGroupBase::settle(bool isFill)
{
    // The group stands for the value that its model holds, as written or as chosen by the user:
    // the button that has that value now shows it. Where none has, the selected button shows its
    // own new value, and the model keeps its own.
    const QVariant wanted = awaitsValue() ? m_awaitedValue : m_heldValue;
    RadioButton* button = buttonWith(wanted);
    // A fill chooses the last of equal buttons; else the button shown stays while it fits as well.
    const bool selectionFits = m_selection && button && looselyEqual(wanted, m_selection->value())
        && kindOf(m_selection->value()) == kindOf(button->value());
    if (button && !(selectionFits && !isFill))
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

/*
 * Ties a radio button to its group: it leaves the old group before it joins a new one, and an
 * arrow key focuses and clicks the neighbour that the group names.
 */
#include "platform/ui/controls/RadioButton.h"

#include "platform/core/Tracked.h"

namespace platform {

RadioButton::RadioButton(QQuickItem* parent)
    : ToggleButton(parent)
{
    m_allowDeselection = false;
}

RadioButton::~RadioButton()
{
    // The pointer is null if the group was destroyed first.
    if (m_group)
        m_group->removeButton(*this);
}

void RadioButton::setGroup(RadioButtonGroupBase* group)
{
    if (group == m_group)
        return;
    if (m_group)
        m_group->removeButton(*this);
    m_group = group;
    if (m_group)
        m_group->addButton(*this);
    emit groupChanged();
}

void RadioButton::setValue(const QVariant& value)
{
    updateAndNotify(this, m_value, value, &RadioButton::valueChanged);
}

void RadioButton::setToolTip(const QString& toolTip)
{
    updateAndNotify(this, m_toolTip, toolTip, &RadioButton::toolTipChanged);
}

void RadioButton::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, int> steps{
        {Qt::Key_Left, -1}, {Qt::Key_Up, -1}, {Qt::Key_Right, 1}, {Qt::Key_Down, 1}};

    // Keys other than the arrows give 0, so no neighbour is sought and the event is left
    // unaccepted.
    const int step = steps.value(event->key());
    RadioButton* next = m_group && step ? m_group->neighbourOf(*this, step) : nullptr;
    event->setAccepted(next != nullptr);
    if (!next)
        return;
    next->forceActiveFocus(Qt::TabFocusReason);
    next->click();
}

} // namespace platform

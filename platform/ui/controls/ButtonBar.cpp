/*
 * Turns a list of items into a row of buttons inside the skin's `dataGroup`. New items are only
 * marked as changed; their buttons are made at the next commit, or at once when buttons() is
 * called. A toggled button reports its index to setSelectedIndex(), and showSelection() then sets
 * the selected state of the whole row from that one index.
 */
#include "platform/ui/controls/ButtonBar.h"

#include "platform/core/Binding.h"
#include "platform/core/Error.h"
#include "platform/ui/Stage.h"

#include <cmath>

namespace platform {

ButtonBarButton::ButtonBarButton(QQuickItem* parent)
    : ToggleButton(parent)
{
    m_allowDeselection = false;
}

void ButtonBarButton::setItem(const QVariant& item)
{
    m_item = item;
    setLabel(readProperty(item, "label").toString());
    if (const QVariant enabled = readProperty(item, "enabled"); enabled.isValid())
        setEnabled(enabled.toBool());
}

ButtonBar::ButtonBar(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("dataGroup", m_dataGroup, Need::Required);
    declarePart("firstButton", m_firstButton);
    declarePart("middleButton", m_middleButton, Need::Required);
    declarePart("lastButton", m_lastButton);
}

void ButtonBar::setDataProvider(QVariantList items)
{
    m_items.assign(std::move(items));
    invalidateProperties();
    emit countChanged();
}

const QList<ButtonBarButton*>& ButtonBar::buttons()
{
    initialize();
    applyItems();
    return m_buttons;
}

void ButtonBar::setSelectedIndex(int index)
{
    if (updateAndNotify(this, m_selectedIndex, index, &ButtonBar::selectedIndexChanged))
        showSelection();
}

void ButtonBar::commitProperties()
{
    SkinnableComponent::commitProperties();
    applyItems();
}

void ButtonBar::updateDisplayList(const QSizeF&)
{
    // Widths are whole: 100 units for three buttons give 33 each and leave 1 over. Without buttons
    // the loop never divides.
    for (ButtonBarButton* button : std::as_const(m_buttons))
        button->setSize(
            {std::floor(m_dataGroup->width() / m_buttons.size()), m_dataGroup->height()});
}

void ButtonBar::detachSkin()
{
    m_buttons.clear();
    // The next skin needs buttons of its own, so the items count as changed again.
    m_items.markChanged();
    SkinnableComponent::detachSkin();
}

void ButtonBar::applyItems()
{
    // The part is tested first, so that without a `dataGroup` the change is not taken and stays
    // due.
    if (!m_dataGroup || !m_items.takeChange())
        return;

    for (ButtonBarButton* button : std::exchange(m_buttons, {})) {
        // deleteLater() keeps the button alive for now, so it is hidden at once.
        button->setVisible(false);
        button->deleteLater();
    }
    for (int index = 0; index < count(); ++index)
        m_buttons.append(makeButton(index));
    showSelection();
    updateDisplayList(size());
}

ButtonBarButton* ButtonBar::makeButton(int index)
{
    // A single item takes the first button, not the last. A factory that the skin leaves out is
    // replaced by the middle one.
    QQmlComponent* factory = index == 0 ? m_firstButton
        : index == count() - 1          ? m_lastButton
                                        : nullptr;
    auto* button = qobject_cast<ButtonBarButton*>(
        createItem(factory ? *factory : *m_middleButton, m_dataGroup));
    if (!button)
        throw Error("The factories of a ButtonBar's skin must make ButtonBarButtons.");

    button->setItem(m_items->at(index));
    connect(button, &ButtonBarButton::toggled, this, [this, index] { setSelectedIndex(index); });
    return button;
}

void ButtonBar::showSelection()
{
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setSelected(index == m_selectedIndex);
}

} // namespace platform

/*
 * Setting a message only records it and asks for a commit; commitProperties() later writes it to
 * the skin's label.
 */
#include "app/base/components/ConfirmationPanel.h"

namespace app {

ConfirmationPanel::ConfirmationPanel(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("lblConfirmationTitle", m_lblConfirmationTitle);
    declarePart("lblConfirmationMessage", m_lblConfirmationMessage);
}

void ConfirmationPanel::setConfirmationMessage(const QString& message)
{
    if (m_confirmationMessage.update(message))
        invalidateProperties();
}

void ConfirmationPanel::commitProperties()
{
    SkinnableComponent::commitProperties();
    // takeChange() gates the write, so a commit asked for by something else does not touch the
    // label.
    if (m_confirmationMessage.takeChange())
        platform::setPartProperty(m_lblConfirmationMessage, "text", *m_confirmationMessage);
}

} // namespace app

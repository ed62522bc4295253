/*
 * Copies the title into the skin's title part at commit time and connects the skin's close button
 * to a handler that closes the pop-up.
 */
#include "kit/ui/popup/BaseSkinnablePopupContainer.h"

namespace kit {

BaseSkinnablePopupContainer::BaseSkinnablePopupContainer(QObject* parent)
    : PopUpContainer(parent)
{
    declarePart("closeButton", m_closeButton);
    declarePart("titleDisplay", m_titleDisplay);
    declarePart("contentGroup", m_contentGroup);
}

void BaseSkinnablePopupContainer::setTitle(const QString& title)
{
    // An equal title schedules nothing; a new one waits for commitProperties().
    if (m_title.update(title))
        invalidateProperties();
}

void BaseSkinnablePopupContainer::closeButton_clickHandler()
{
    close(true);
}

void BaseSkinnablePopupContainer::partAdded(const QString&, QObject* part)
{
    // Compares pointers, so m_closeButton must be set before this runs.
    if (part == m_closeButton) {
        connect(m_closeButton, &platform::ButtonBase::clicked, this,
                &BaseSkinnablePopupContainer::closeButton_clickHandler);
    }
}

void BaseSkinnablePopupContainer::commitProperties()
{
    PopUpContainer::commitProperties();
    if (m_title.takeChange())
        platform::setPartProperty(m_titleDisplay, "text", *m_title);
}

} // namespace kit

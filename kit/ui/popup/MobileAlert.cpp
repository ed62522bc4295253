#include "kit/ui/popup/MobileAlert.h"

#include "kit/event/AlertEvent.h"
#include "platform/event/EventDispatcher.h"

namespace kit {

namespace {

void showText(QQuickItem* part, const char* property, const std::optional<QString>& text)
{
    if (!part || !text)
        return;
    part->setVisible(!text->isEmpty());
    part->setProperty(property, *text);
}

} // namespace

MobileAlert::MobileAlert(QObject* parent)
    : BaseSkinnablePopupContainer(parent)
{
    declarePart("cancelButton", m_cancelButton);
    declarePart("messageDisplay", m_messageDisplay);
    declarePart("htmlTextMessageDisplay", m_htmlTextMessageDisplay);
}

void MobileAlert::show(const std::optional<QString>& message, const std::optional<QString>& title,
                       bool modal, bool centered)
{
    ++m_showings;
    platform::dispatchEvent(this, AlertEvent(AlertEvent::OPEN_ALERT, false, false, m_action));

    // The texts and labels come first, since a screen reader speaks as soon as the focus arrives.
    initialize();
    showText(m_messageDisplay, "text", message);
    showText(m_htmlTextMessageDisplay, "htmlText", message);
    showText(m_titleDisplay, "text", title);
    validateNow();

    // A key that was meant for something else must never confirm.
    if (m_cancelButton)
        m_cancelButton->setFocus(true, Qt::PopupFocusReason);
    open(modal);
    setCentered(centered);
}

void MobileAlert::setCancelLabel(const QString& label)
{
    if (m_cancelLabel.update(label))
        invalidateProperties();
}

void MobileAlert::setCloseLabel(const QString& label)
{
    if (m_closeLabel.update(label))
        invalidateProperties();
}

void MobileAlert::setCloseButtonShown(bool shown)
{
    if (m_isCloseButtonShown.update(shown))
        invalidateProperties();
}

void MobileAlert::cancelButton_Clickhandler()
{
    answer(AlertEvent::CANCEL_ALERT);
}

void MobileAlert::closeButton_clickHandler()
{
    answer(AlertEvent::CLOSE_ALERT);
}

void MobileAlert::partAdded(const QString& name, QObject* part)
{
    BaseSkinnablePopupContainer::partAdded(name, part);
    if (part == m_cancelButton) {
        connect(m_cancelButton, &platform::ButtonBase::clicked, this,
                &MobileAlert::cancelButton_Clickhandler);
    }
}

void MobileAlert::commitProperties()
{
    BaseSkinnablePopupContainer::commitProperties();
    if (m_closeLabel.takeChange() && m_closeButton)
        m_closeButton->setLabel(*m_closeLabel);
    if (m_cancelLabel.takeChange() && m_cancelButton)
        m_cancelButton->setLabel(*m_cancelLabel);
    if (m_isCloseButtonShown.takeChange() && m_closeButton)
        m_closeButton->setVisible(*m_isCloseButtonShown);
}

void MobileAlert::answer(const QString& type)
{
    // A second tap can land while the alert fades out.
    if (!isOpen())
        return;

    const int showing = m_showings;
    platform::dispatchEvent(this, AlertEvent(type, false, false, m_action));
    // The answer may itself have raised a new message, which has yet to be read.
    if (showing == m_showings)
        close(true);
}

} // namespace kit

/*
 * Shows the progress of some work through the parts that a skin supplies. Texts wait for the next
 * commit, while setProgress() sizes the bar directly and keeps the percentage, from which each
 * layout pass sizes it again. Clicks on the two buttons go out as events.
 */
#include "kit/ui/popup/ProgressPopUp.h"

#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

ProgressPopUp::ProgressPopUp(QObject* parent)
    : PopUpContainer(parent)
{
    m_windowMargin = 0;
    declarePart("lblProgressTitle", m_lblProgressTitle);
    declarePart("lblProgressStatus", m_lblProgressStatus);
    declarePart("progressImage", m_progressImage);
    declarePart("progressBar", m_progressBar);
    declarePart("busyIndicator", m_busyIndicator);
    declarePart("background", m_background);
    declarePart("contentGroup", m_contentGroup);
    declarePart("btnConfirm", m_btnConfirm);
    declarePart("btnCancel", m_btnCancel);
}

void ProgressPopUp::open(bool modal)
{
    PopUpContainer::open(modal);
    // The flag is read here, so a change to it takes effect at the next opening.
    setCentered(isProgressStatusPopupCentered);
}

void ProgressPopUp::setProgressTitle(const QString& title)
{
    if (m_progressTitle.update(title))
        invalidateProperties();
}

void ProgressPopUp::setProgressStatusMessage(const QString& message)
{
    if (m_progressStatusMessage.update(message))
        invalidateProperties();
}

void ProgressPopUp::setProgress(double done, double total)
{
    // A total of 0 must not reach the division. Otherwise 1 of 3 gives 33.3, rounded to 33.
    m_percent = total == 0 ? 0 : roundHalfUp(done / total * 100);
    sizeProgressBar();

    const QVariant image = getStyle("progressImageDisplaySource");
    if (isProgressImageDisplayDynamic && image.isValid())
        setPartProperty(m_progressImage, "source", image);
}

void ProgressPopUp::partAdded(const QString&, QObject* part)
{
    if (part != m_btnConfirm && part != m_btnCancel)
        return;
    const QString type = part == m_btnConfirm ? PROGRESS_CONFIRM_CLICKED : PROGRESS_CANCEL_CLICKED;
    // The cast holds because only the two buttons get past the test above, and both are held as
    // ButtonBase. The type is captured by value, as the local is gone by the time of a click.
    connect(static_cast<ButtonBase*>(part), &ButtonBase::clicked, this,
            [this, type] { dispatchEvent(this, Event(type)); });
}

void ProgressPopUp::commitProperties()
{
    PopUpContainer::commitProperties();
    if (m_progressTitle.takeChange())
        setPartProperty(m_lblProgressTitle, "text", *m_progressTitle);
    if (m_progressStatusMessage.takeChange())
        setPartProperty(m_lblProgressStatus, "text", *m_progressStatusMessage);
}

void ProgressPopUp::updateDisplayList(const QSizeF& size)
{
    PopUpContainer::updateDisplayList(size);
    // The bar's width is a share of its parent's, so it has to be worked out again after a layout.
    sizeProgressBar();
}

void ProgressPopUp::sizeProgressBar()
{
    // Before the first setProgress() there is no percentage, and the bar keeps its width. A
    // percentage of 0 does count as one and sets the width to 0. In a parent 200 wide, 25 percent
    // gives 50.
    if (m_progressBar && m_percent)
        m_progressBar->setWidth(m_progressBar->parentItem()->width() * *m_percent / 100);
}

} // namespace kit

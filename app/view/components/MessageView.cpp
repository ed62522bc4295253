#include "app/view/components/MessageView.h"

#include "app/base/utils/MessageTime.h"
#include "platform/device/Runtime.h"
#include "platform/device/UrlOpener.h"

using platform::setPartProperty;

namespace app {

MessageView::MessageView(QQuickItem* parent)
    : ScreenView(parent)
{
    declarePart("lblDate", m_lblDate, Need::Required);
    declarePart("lblTitle", m_lblTitle, Need::Required);
    declarePart("btnDelete", m_btnDelete, Need::Required);
    declarePart("rectTitleLine", m_rectTitleLine);
    declarePart("lblContent", m_lblContent);
    declarePart("dtxtaContent", m_dtxtaContent);
}

void MessageView::setVo(MessageVO* message)
{
    if (m_vo.update(message))
        invalidateProperties();
}

void MessageView::manageEventListeners(bool adding, QObject* part)
{
    ScreenView::manageEventListeners(adding, part);
    if (adding && part == m_btnDelete) {
        connect(m_btnDelete, &kit::Button::clicked, this,
                [this] { raiseActionEvent(SHOW_DELETE_POPUP, false, true); });
    } else if (adding && part == m_dtxtaContent) {
        connect(m_dtxtaContent, &kit::DynamicTextArea::linkActivated, this,
                [](const QString& href) { platform::runtime().urlOpener().open(QUrl(href)); });
    }
}

void MessageView::commitProperties()
{
    ScreenView::commitProperties();
    if (const MessageVO* message = m_vo.takeChange() ? *m_vo : nullptr) {
        setPartProperty(m_lblDate, "text", MessageTime::toDayText(message->date()));
        setPartProperty(m_lblTitle, "text", message->title());
        setPartProperty(m_lblContent, "text", message->content());
        setPartProperty(m_dtxtaContent, "htmlText", message->content());
    }
}

} // namespace app

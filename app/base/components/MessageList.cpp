#include "app/base/components/MessageList.h"

#include "app/base/utils/MessageTime.h"
#include "app/model/vo/MessageVO.h"
#include "platform/core/Tracked.h"
#include "platform/event/EventDispatcher.h"

using namespace platform;

namespace app {

namespace {
constexpr std::chrono::milliseconds OPEN_DELAY{100};
} // namespace

MessageList::MessageList(QQuickItem* parent)
    : ListBase(parent)
{
    declarePart("dataGroup", m_dataGroup);
    declarePart("scroller", m_scroller);
    declarePart("dropIndicator", m_dropIndicator);
}

void MessageList::setListEditable(bool editable)
{
    updateAndNotify(this, m_isListEditable, editable, &MessageList::isListEditableChanged);
}

void MessageList::selectMessage(const QString& id)
{
    if (m_isDragged)
        return;
    m_showMessageDetailTimer.start(OPEN_DELAY, [this, id] {
        if (m_isListEditable)
            return;
        m_selectedMessageID = id;
        dispatchEvent(this, Event(SELECTED_MESSAGEID_CHANGED));
    });
}

void MessageList::selectForDeletion(const QString& id)
{
    if (m_isDragged)
        return;
    m_selectedDeleteID = id;
    dispatchEvent(this, Event(SELECTED_DELETEID_CHANGED));
}

QString MessageList::dateTextOf(QObject* message) const
{
    const auto* record = qobject_cast<MessageVO*>(message);
    return record ? MessageTime::toDayText(record->date()) : QString();
}

void MessageList::partAdded(const QString&, QObject* part)
{
    if (part == m_dataGroup)
        emit dataGroupChanged();
}

} // namespace app

/*
 * Turns taps on rows into a stored message ID and an event, and translates between a focused
 * control and its place in the rows. Opening waits for a short timer, while deletion is reported
 * at once; both ignore a tap that ends a drag. For the focus, rowFocusOf() records a row index and
 * a tab stop, which stay meaningful when the row's items are made anew, and focusRow() finds the
 * control from them again.
 */
#include "app/base/components/MessageList.h"

#include "app/base/utils/MessageTime.h"
#include "app/model/vo/MessageVO.h"
#include "platform/core/Tracked.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/navigation/View.h"

using namespace platform;

namespace app {

namespace {

constexpr std::chrono::milliseconds OPEN_DELAY{100};

/// The row's controls that Tab stops at, in their order.
QList<QQuickItem*> tabStopsOf(QQuickItem& row)
{
    QList<QQuickItem*> stops;
    // The focus chain is circular, so the walk ends where it leaves the row or meets a stop it
    // already has.
    for (QQuickItem* item = row.nextItemInFocusChain();
         item && row.isAncestorOf(item) && !stops.contains(item);
         item = item->nextItemInFocusChain())
        stops.append(item);
    return stops;
}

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
    m_showMessageDetailTimer.start(
        OPEN_DELAY,
        [this, id] {
            // Checked when the timer fires, as edit mode may have been switched on since the tap.
            if (m_isListEditable)
                return;
            // The ID is stored before the event, because the event itself does not carry it.
            m_selectedMessageID = id;
            dispatchEvent(this, Event(SELECTED_MESSAGEID_CHANGED));
        },
        whileShown(this));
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
    // An object that is no MessageVO, or null, gives an empty text.
    return record ? MessageTime::toDayText(record->date()) : QString();
}

std::optional<MessageList::RowFocus> MessageList::rowFocusOf(QQuickItem* control) const
{
    // A Flickable puts its children under its contentItem, so the rows are that item's direct
    // children.
    const QQuickItem* rows =
        m_dataGroup ? m_dataGroup->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!rows || !control || !rows->isAncestorOf(control))
        return std::nullopt;

    QQuickItem* row = control;
    // Ends at a direct child of the content item; the ancestor test above guarantees that there is
    // one.
    while (row->parentItem() != rows)
        row = row->parentItem();
    const QVariant index = row->property("index");
    // The content item can hold other children than rows; without an index they are no row.
    if (!index.isValid())
        return std::nullopt;
    // A control that is no tab stop has index -1, which becomes 0, the row's first stop.
    return RowFocus{index.toInt(), std::max<qsizetype>(0, tabStopsOf(*row).indexOf(control)),
                    control->property("visualFocus").toBool()};
}

void MessageList::focusRow(const RowFocus& focus)
{
    QQuickItem* row = rowItem(focus.row);
    const QList<QQuickItem*> stops = row ? tabStopsOf(*row) : QList<QQuickItem*>();
    if (stops.isEmpty())
        return;
    // In every focus scope up to the row, such as a loader's.
    QQuickItem* stop = stops.value(focus.stop, stops.last());
    // Focus inside a scope takes effect only if the scope itself has it in turn, so setting the
    // stop alone would not be enough.
    for (QQuickItem* item = stop; item && item != row; item = item->parentItem()) {
        // The Tab reason makes Qt Quick controls show their focus ring; the other reason leaves it
        // off.
        if (item == stop || item->isFocusScope())
            item->setFocus(true, focus.isShown ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
}

QQuickItem* MessageList::rowItem(int row) const
{
    QQuickItem* item = nullptr;
    // Called by name, as Qt Quick's list view has no public C++ class. The item stays null if the
    // call fails or the row is not made.
    if (m_dataGroup)
        QMetaObject::invokeMethod(m_dataGroup, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, row));
    return item;
}

void MessageList::partAdded(const QString&, QObject* part)
{
    if (part == m_dataGroup)
        emit dataGroupChanged();
}

} // namespace app

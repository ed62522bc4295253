/*
 * Keeps the inbox in memory, saves it through InboxStore and merges in what the message service
 * returns. User actions enter through update; a fetch runs from getNewMessages through handleReply
 * and applyReply to addMessages. Both ways end in saveMessages when they change the stored
 * messages. Two flags record whether the messages and the fetch time in memory have reached their
 * files, and the time is written only once the messages are. Load the messages before fetching,
 * since known ids decide which entries are new.
 */
#include "app/model/MessageProxy.h"

#include "app/base/constants/ApplicationNotifs.h"
#include "app/base/constants/TestingConstants.h"
#include "app/base/services/MessageService.h"
#include "app/base/utils/MessageTime.h"
#include "app/model/UserBenefits.h"
#include "app/model/vo/MessageVO.h"
#include "app/model/vo/ServiceErrorVO.h"
#include "kit/util/DateUtils.h"
#include "kit/util/StringUtil.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/text/Conversions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <utility>

namespace app {

namespace {

constexpr int TEST_MESSAGE_COUNT = 3;
constexpr int LOCAL_ID_LENGTH = 20;

QDateTime now()
{
    return platform::runtime().clock().now();
}

/// A member of a reply's entry. One that is missing or null is the empty text.
QString memberText(const QJsonValue& member)
{
    // A double holds whole numbers exactly only up to 2^53: 9007199254740993 would come back as
    // 9007199254740992.
    const QVariant value = member.toVariant();
    // Read as a double, two long numeric ids could become one.
    if (value.typeId() == QMetaType::LongLong)
        return value.toString();
    return platform::toTextOrEmpty(value);
}

MessageFields fieldsOf(const QJsonValue& entry)
{
    // An entry without a date keeps an invalid one, which newestDate and raiseLastGetTime pass
    // over.
    const QString date = memberText(entry["date"]);
    return {
        .id = MessageVO::storableId(memberText(entry["id"])),
        .title = memberText(entry["title"]),
        .content = memberText(entry["content"]),
        .date = date.isEmpty() ? QDateTime() : MessageTime::fromText(date),
    };
}

/// The service's report that it could not answer, in place of the messages.
bool isErrorReport(const QJsonArray& entries)
{
    // The size test also guards first() against an empty array. An entry titled ERROR among others
    // is an ordinary message.
    return entries.size() == 1 && entries.first()["title"] == "ERROR";
}

QDateTime newestDate(const QList<MessageVO*>& messages)
{
    // This floor is the result when no message has a valid date. It never lowers a fetch time that
    // is already later.
    QDateTime newest = QDate(1900, 2, 1).startOfDay(Qt::UTC);
    for (const MessageVO* message : messages) {
        if (message->date().isValid())
            newest = std::max(newest, message->date());
    }
    return newest;
}

} // namespace

MessageProxy::MessageProxy()
    : CalculatorProxy(NAME)
{
}

void MessageProxy::update(const kit::NameValuePairVO& pair)
{
    if (pair.name == ApplicationNotifs::MESSAGEID_CHANGE)
        openMessage(pair.value.toString());
    else if (pair.name == ApplicationNotifs::DELETEID_CHANGE)
        markForDeletion(pair);
    else if (pair.name == ApplicationNotifs::DELETE_MESSAGE_FROM_MESSAGE)
        deleteMessage(m_selectedMessageID);
    else if (pair.name == ApplicationNotifs::DELETE_MESSAGE_FROM_EDIT)
        deleteMessage(m_selectedMessageIDForDeletion);
    else if (pair.name == ApplicationNotifs::SHOW_EDITABLE_MESSAGES_LIST)
        setEditable(true);
    else if (pair.name == ApplicationNotifs::HIDE_EDITABLE_MESSAGES_LIST)
        setEditable(false);
}

// No id matches no message, so callers may pass an unset selection and get null.
MessageVO* MessageProxy::findMessage(const std::optional<QString>& id) const
{
    const auto found = std::ranges::find_if(
        m_messages, [&id](const MessageVO* message) { return message->id() == id; });
    return found == m_messages.end() ? nullptr : *found;
}

int MessageProxy::getUnreadmessageCount() const
{
    return int(std::ranges::count(m_messages, false, &MessageVO::isRead));
}

void MessageProxy::refreshUnreadMessageCount() const
{
    const int count = getUnreadmessageCount();
    sendNotification(TestingConstants::TRACE, QString("Unread messages: %1").arg(count));
    sendNotification(ApplicationNotifs::REFRESH_UNREAD_MESSAGE_COUNT, count);
}

void MessageProxy::setLastGetTime(const QDateTime& time)
{
    // Compared in the converted form that is kept, so setting the same time again causes no write.
    const QDateTime reading = MessageTime::of(time);
    if (m_lastGetTime == reading)
        return;
    m_lastGetTime = reading;
    m_isLastGetTimeStored = false;
    // Writes at once only if the messages are stored. During a merge, append has cleared that
    // flag, and the write waits for saveMessages.
    storeLastGetTime();
}

void MessageProxy::loadMessages()
{
    if (m_store.hasMessagesFile()) {
        m_messages = m_store.readMessages(&m_messageOwner);
        return;
    }

    // The dropped messages still belong to m_messageOwner, so pointers handed out earlier stay
    // valid.
    m_messages.clear();
    if (m_isEnvironmentDev) {
        for (int number = 0; number < TEST_MESSAGE_COUNT; ++number) {
            const QString id = QString::number(number);
            const QString title = "Test Message " + id;
            append({.id = id, .title = title, .content = title + " Content", .date = now()});
        }
    }
    // An empty inbox is written too, so the next load finds a file and adds no test messages. A
    // failure here raises no warning.
    storeMessages();
}

void MessageProxy::resetMessages()
{
    m_store.removeFiles();
}

void MessageProxy::addMessage(const MessageVO& message)
{
    append(message.fields());
    saveMessages();
    refreshUnreadMessageCount();
}

bool MessageProxy::addMessages(const QJsonArray& entries)
{
    if (isErrorReport(entries)) {
        warn("Failed to retrieve latest messages. " + memberText(entries.first()["content"])
             + ". Try again later and if the problem persists please call customer assistance.");
        return false;
    }

    // The set grows with the merge, so repeats within one reply are dropped as well. With 7 known,
    // the ids 7, 8, 8 add a single message, the first 8.
    QSet<QString> knownIds;
    for (const MessageVO* message : std::as_const(m_messages))
        knownIds.insert(message->id());

    const qsizetype sizeBefore = m_messages.size();
    for (const QJsonValue& entry : entries) {
        const MessageFields fields = fieldsOf(entry);
        if (fields.id.isEmpty() || knownIds.contains(fields.id))
            continue;
        knownIds.insert(fields.id);
        append(fields);
        // Reached only for entries that were added; a skipped entry does not move the time.
        raiseLastGetTime(fields.date);
    }

    if (m_messages.size() > sizeBefore) {
        sendNotification(ApplicationNotifs::NEW_MESSAGES_ADDED);
        saveMessages();
        refreshUnreadMessageCount();
    }
    return true;
}

void MessageProxy::getNewMessages(const QString& registrationId)
{
    if (m_isLocalNewMessages) {
        addLocalMessages();
        return;
    }

    // The file's time replaces the one in memory. If the last write failed, the fetch asks from
    // the older time, and addMessages drops what is already known.
    m_lastGetTime = m_store.readLastGetTime();
    if (!m_lastGetTime)
        m_lastGetTime = guessLastGetTime();
    // Set even for a guess, which serves this request and is not written for its own sake. The
    // next call of setLastGetTime that changes the time clears the flag.
    m_isLastGetTimeStored = true;

    sendNotification(TestingConstants::TRACE,
                     "Fetching the messages since " + MessageTime::toText(*m_lastGetTime));
    MessageService service(lifetime());
    // The callbacks hold a bare `this`, so neither may run once the proxy is destroyed.
    service.getNewMessages(registrationId, *m_lastGetTime,
                           std::bind_front(&MessageProxy::handleReply, this),
                           std::bind_front(&MessageProxy::handleFault, this));
}

void MessageProxy::openMessage(const QString& id)
{
    // Must precede the new id, because getSelectedMessageVO looks the message up by the id held
    // now.
    if (MessageVO* previous = getSelectedMessageVO())
        previous->setSelected(false);
    m_selectedMessageID = id;
    if (MessageVO* opened = getSelectedMessageVO()) {
        opened->setSelected(true);
        opened->setIsRead(true);
    }

    saveMessages();
    refreshUnreadMessageCount();
    sendNotification(ApplicationNotifs::VIEW_SELECTED_MESSAGE_DETAIL);
}

void MessageProxy::markForDeletion(const kit::NameValuePairVO& pair)
{
    // The old mark is withdrawn before the new id is looked at, so an empty id simply cancels it,
    // without a notification.
    if (MessageVO* previous = findMessage(std::exchange(m_selectedMessageIDForDeletion, {})))
        previous->setIsActive(true);

    const QString id = pair.value.toString();
    if (id.isEmpty())
        return;
    m_selectedMessageIDForDeletion = id;
    if (MessageVO* candidate = findMessage(id))
        candidate->setIsActive(false);

    sendNotification(ApplicationNotifs::DELETEID_CHANGED);
    sendNotification(ApplicationNotifs::UPDATED_MESSAGE, pair);
}

// The id is one of the two selection members, taken by reference so that a successful deletion can
// clear it.
void MessageProxy::deleteMessage(std::optional<QString>& id)
{
    // An unset or unknown id yields null, which the list never holds, so nothing is removed, saved
    // or announced.
    if (!m_messages.removeOne(findMessage(id)))
        return;
    id.reset();

    saveMessages();
    refreshUnreadMessageCount();
    sendNotification(ApplicationNotifs::DELETED_MESSAGE);
}

void MessageProxy::setEditable(bool editable)
{
    for (MessageVO* message : std::as_const(m_messages))
        message->setIsEditable(editable);
    sendNotification(ApplicationNotifs::TOGGLE_MESSAGE_EDITABLE_STATE, editable);
}

// Clearing the flag holds back the fetch time until the new message is in the file. Callers must
// save afterwards.
void MessageProxy::append(MessageFields fields)
{
    m_messages.append(new MessageVO(std::move(fields), &m_messageOwner));
    m_areMessagesStored = false;
}

/// With a damaged file, the last minute alone would miss all that came while the app was off.
QDateTime MessageProxy::guessLastGetTime() const
{
    const QDateTime minuteAgo = now().toUTC().addMSecs(-kit::DateUtils::millisecondsPerMinute);
    if (!m_store.hasLastGetTimeFile() || m_messages.isEmpty())
        return minuteAgo;
    // With the time file unreadable at 12:00 and the newest message from 09:30, the fetch asks
    // from 09:30 and not from 11:59.
    return std::min(minuteAgo, newestDate(m_messages));
}

void MessageProxy::raiseLastGetTime(const QDateTime& time)
{
    // The time only moves forward here, so an older message arriving late cannot set it back.
    if (time.isValid() && (!m_lastGetTime || time > *m_lastGetTime))
        setLastGetTime(time);
}

void MessageProxy::saveMessages()
{
    // Cleared before the time is raised, since otherwise setLastGetTime would write the time ahead
    // of the messages.
    m_areMessagesStored = false;
    // Deleting the newest message does not lower the time, so the next fetch does not ask for it
    // again.
    if (!m_messages.isEmpty())
        raiseLastGetTime(newestDate(m_messages));

    storeMessages();
    // Catches up on a time that was held back above or whose earlier write failed.
    storeLastGetTime();
    if (m_areMessagesStored && m_isLastGetTimeStored)
        sendNotification(ApplicationNotifs::SAVED_MESSAGES);
    // Once a run: what a fetch brought comes again at the next start, but a deletion is lost.
    if (!m_areMessagesStored && !std::exchange(m_hasWarnedOfStorage, true))
        warn(SAVE_FAIL_MESSAGE);
}

void MessageProxy::storeMessages()
{
    m_areMessagesStored = m_store.writeMessages(m_messages);
}

/// Waits for the messages: were the stored time ahead of them, no fetch would bring them again.
void MessageProxy::storeLastGetTime()
{
    // The time has a value here: the flag turns false only in setLastGetTime, just after the time
    // is assigned.
    if (m_areMessagesStored && !m_isLastGetTimeStored)
        m_isLastGetTimeStored = m_store.writeLastGetTime(*m_lastGetTime);
}

void MessageProxy::handleReply(const platform::HttpResponse& response)
{
    // A reply that checkReply rejects gives two warnings, its own and then this general one. An
    // error report gets only the one from addMessages, because applyReply still returns true.
    if (!checkReply(response) || !applyReply(response.body))
        warn(FETCH_FAIL_MESSAGE);
    sendNotification(ApplicationNotifs::SHOW_BUSY_INDICATOR, false);
    sendNotification(ApplicationNotifs::GET_NEWMESSAGE_STATUS_CLOSE);
}

void MessageProxy::handleFault(const platform::HttpFault& fault)
{
    sendNotification(ApplicationNotifs::SHOW_SERVICE_FAILED_POPUP,
                     ServiceErrorVO::fromFault(ServiceErrorVO::MESSAGE_ISSUE, fault));
    sendNotification(ApplicationNotifs::GET_NEWMESSAGE_STATUS_CLOSE);
}

bool MessageProxy::checkReply(const platform::HttpResponse& response) const
{
    if (response.status != STATUS_SUCCESS) {
        warn(QString("Status code: %1\r").arg(response.status) + response.text());
        return false;
    }
    if (response.body.isEmpty()) {
        warn("Empty result.");
        return false;
    }
    return true;
}

bool MessageProxy::applyReply(const QByteArray& body)
{
    // A body that is not a JSON object becomes an empty object and fails the next test. An empty
    // array passes it: there is simply nothing new.
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply["Messages"].isArray())
        return false;

    const QJsonArray entries = reply["Messages"].toArray();
    // A report of an error brings back nothing of a lost inbox, so the next fetch asks for all.
    const bool wasLost = !isErrorReport(entries) && m_store.markFetched();
    if (!entries.isEmpty() && addMessages(entries))
        sendNotification(ApplicationNotifs::GET_NEW_MESSAGES_SUCCESS);
    // Else the next fetches would ask for all again, and bring back what the user deletes.
    if (wasLost && !m_messages.isEmpty())
        raiseLastGetTime(newestDate(m_messages));
    // Runs for an empty list and an error report too.
    announceUserBenefits(*this, reply);
    return true;
}

void MessageProxy::addLocalMessages()
{
    const QString date = MessageTime::toText(now());
    const auto entry = [&date](const QString& title, const QString& content) {
        const QString id = kit::StringUtil::generateRandomString(LOCAL_ID_LENGTH);
        return QJsonObject{
            {"id", id}, {"title", title.arg(id)}, {"content", content.arg(id)}, {"date", date}};
    };
    // Goes through the same merge as a server's reply, so these messages are also saved, counted
    // and announced.
    addMessages({entry("This is a message %1", "This is the message %1 content"),
                 entry("This is another message %1", "This is the message content for %1")});
    sendNotification(ApplicationNotifs::GET_NEW_MESSAGES_SUCCESS);
    sendNotification(ApplicationNotifs::GET_NEWMESSAGE_STATUS_CLOSE);
}

void MessageProxy::warn(const QString& text) const
{
    // Save failures carry the same GET_NEW_MESSAGES_FAIL name as fetch failures; only the text
    // tells them apart.
    sendNotification(ApplicationNotifs::SHOW_WARNING_POPUP,
                     kit::NameValuePairVO(ApplicationNotifs::GET_NEW_MESSAGES_FAIL, text));
}

} // namespace app

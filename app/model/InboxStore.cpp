#include "app/model/InboxStore.h"

#include "app/base/utils/MessageTime.h"
#include "app/model/vo/MessageVO.h"
#include "platform/device/Runtime.h"
#include "platform/device/Storage.h"

#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <future>
#include <system_error>
#include <tuple>

namespace app {

namespace {

Q_LOGGING_CATEGORY(lcInbox, "ostrel.inbox")

constexpr auto MESSAGES_FILE = "assets/messages.xml";
constexpr auto LAST_GET_TIME_FILE = "assets/lastGetTime.txt";
constexpr int INDENTATION = 2;
/// Asking from here brings again all that the service still holds.
const QDateTime EARLIEST_FETCH = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

platform::Storage& storage()
{
    return platform::runtime().storage();
}

bool storeTime(const QDateTime& time)
{
    return storage().write(LAST_GET_TIME_FILE, MessageTime::toText(time).toUtf8());
}

using Parsed = std::optional<QList<MessageFields>>;

/// The messages' fields, in document order. None when the document is not well-formed. Safe on
/// any thread.
Parsed parseMessages(QByteArray document)
{
    if (const qsizetype lineBreak = document.indexOf('\n'); lineBreak >= 0)
        document.remove(lineBreak, 1);

    QList<MessageFields> messages;
    if (document.isEmpty())
        return messages;

    QXmlStreamReader xml(document);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String(MessageVO::XML_ELEMENT))
            messages.append(MessageVO::fieldsFromXml(xml));
        else
            xml.skipCurrentElement();
    }
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : Parsed(std::move(messages));
}

struct Reading {
    std::optional<QByteArray> document;
    Parsed messages;
};

/// The file read on the main thread and parsed on another, as a ReadAhead started it.
struct ReadingAhead {
    QString directory;
    QByteArray document;
    std::future<Parsed> messages;
};

/// Touched by the main thread alone.
std::optional<ReadingAhead>& readingAhead()
{
    static std::optional<ReadingAhead> reading;
    return reading;
}

/// What was read ahead of this storage, or else what it holds now.
Reading readFile()
{
    if (auto ahead = std::exchange(readingAhead(), std::nullopt);
        ahead && ahead->directory == storage().directory())
        return {std::move(ahead->document), ahead->messages.get()};

    auto document = storage().read(MESSAGES_FILE);
    Parsed messages = document ? parseMessages(*document) : std::nullopt;
    return {std::move(document), std::move(messages)};
}

} // namespace

InboxStore::ReadAhead::ReadAhead()
{
    readingAhead().reset();
    auto document = storage().read(MESSAGES_FILE);
    if (!document)
        return;
    try {
        auto messages = std::async(std::launch::async, parseMessages, *document);
        readingAhead() =
            ReadingAhead{storage().directory(), std::move(*document), std::move(messages)};
    } catch (const std::system_error& error) {
        // Then readMessages parses the file itself.
        qCInfo(lcInbox) << "Cannot parse the inbox ahead:" << error.what();
    }
}

InboxStore::ReadAhead::~ReadAhead()
{
    readingAhead().reset();
}

bool InboxStore::hasMessagesFile() const
{
    return storage().exists(MESSAGES_FILE);
}

QList<MessageVO*> InboxStore::readMessages(QObject* parent)
{
    const auto [document, fields] = readFile();
    m_isFileUnusable = !fields;
    m_isInboxLost = !fields || document->trimmed().isEmpty();

    // A file that merely cannot be opened stays for as long as possible: the next start may read
    // it.
    if (document)
        moveUnusableFileAside();

    QList<MessageVO*> messages;
    for (const MessageFields& each : fields.value_or(QList<MessageFields>()))
        messages.append(new MessageVO(each, parent));
    return messages;
}

bool InboxStore::writeMessages(const QList<MessageVO*>& messages)
{
    readingAhead().reset();

    QString document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(INDENTATION);
    xml.writeStartElement("messages");
    for (const MessageVO* message : messages)
        message->toXml(xml, MessageVO::ViewMarks::Cleared);
    xml.writeEndElement();

    return moveUnusableFileAside()
        && storage().write(MESSAGES_FILE, QStringView(document).trimmed().toUtf8());
}

bool InboxStore::hasLastGetTimeFile() const
{
    return storage().exists(LAST_GET_TIME_FILE);
}

std::optional<QDateTime> InboxStore::readLastGetTime() const
{
    if (m_isInboxLost)
        return EARLIEST_FETCH;
    const auto text = storage().read(LAST_GET_TIME_FILE);
    const QDateTime time = text ? MessageTime::fromText(QString::fromUtf8(*text)) : QDateTime();
    return time.isValid() ? std::optional(time) : std::nullopt;
}

bool InboxStore::writeLastGetTime(const QDateTime& time)
{
    // Until a fetch has brought back what was lost, no other time may be kept.
    return storeTime(m_isInboxLost ? EARLIEST_FETCH : time);
}

bool InboxStore::markFetched()
{
    return std::exchange(m_isInboxLost, false);
}

void InboxStore::removeFiles()
{
    readingAhead().reset();
    storage().remove(LAST_GET_TIME_FILE);
    storage().remove(MESSAGES_FILE);
}

/// True when nothing that must be kept is in the way of a new messages file.
bool InboxStore::moveUnusableFileAside()
{
    if (m_isFileUnusable && hasMessagesFile()) {
        if (!storage().moveAside(MESSAGES_FILE)) {
            qCWarning(lcInbox) << "Cannot move the damaged" << MESSAGES_FILE << "aside";
            return false;
        }
        // Should the next fetch fail, the one at the next start asks for all.
        std::ignore = storeTime(EARLIEST_FETCH);
    }
    m_isFileUnusable = false;
    return true;
}

} // namespace app

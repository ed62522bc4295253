/*
 * Keeps the state of one inbox message and carries it to and from XML and notification texts. The
 * setters, and through them fromXml() and extractNotification(), write to m_fields and report by
 * the one signal changed(). A date passes through MessageTime::of() on either way in, the
 * constructor or setDate(). What toXml() writes, fieldsFromXml() reads back as a plain value
 * without touching a message, and fromXml() then copies that value into this one.
 */
#include "app/model/vo/MessageVO.h"

#include "app/base/utils/MessageTime.h"
#include "platform/core/Tracked.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace app {

namespace {

bool isXmlCharacter(char32_t character)
{
    // Of the control characters below the space, XML 1.0 allows just these three.
    if (character < ' ')
        return character == '\t' || character == '\n' || character == '\r';
    return !QChar::isSurrogate(character) && character != 0xFFFE && character != 0xFFFF;
}

/// Replaces what XML cannot carry, not even escaped. One such character would spoil the whole file.
QString xmlText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A valid surrogate pair is one character beyond 16 bits, so both halves are skipped
        // together. A half without its partner falls through to the check, which rejects it.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (!isXmlCharacter(text.at(i).unicode()))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Used for writing and for reading, so both sides agree on the spelling.
QString xmlFlag(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

MessageVO::MessageVO(QObject* parent)
    : MessageVO({.date = platform::runtime().clock().now()}, parent)
{
}

MessageVO::MessageVO(MessageFields fields, QObject* parent)
    : QObject(parent)
    , m_fields(std::move(fields))
{
    // No signal is sent here, as nobody can be connected to the object yet.
    m_fields.date = MessageTime::of(m_fields.date);
}

void MessageVO::setId(const QString& id)
{
    platform::updateAndNotify(this, m_fields.id, id, &MessageVO::changed);
}

void MessageVO::setTitle(const QString& title)
{
    platform::updateAndNotify(this, m_fields.title, title, &MessageVO::changed);
}

void MessageVO::setContent(const QString& content)
{
    platform::updateAndNotify(this, m_fields.content, content, &MessageVO::changed);
}

void MessageVO::setIsRead(bool read)
{
    platform::updateAndNotify(this, m_fields.isRead, read, &MessageVO::changed);
}

void MessageVO::setIsActive(bool active)
{
    platform::updateAndNotify(this, m_fields.isActive, active, &MessageVO::changed);
}

void MessageVO::setSelected(bool selected)
{
    platform::updateAndNotify(this, m_fields.selected, selected, &MessageVO::changed);
}

void MessageVO::setIsEditable(bool editable)
{
    platform::updateAndNotify(this, m_fields.isEditable, editable, &MessageVO::changed);
}

void MessageVO::setDateStr(const QString& text)
{
    platform::updateAndNotify(this, m_fields.dateStr, text, &MessageVO::changed);
}

void MessageVO::setDate(const QDateTime& date)
{
    platform::updateAndNotify(this, m_fields.date, MessageTime::of(date), &MessageVO::changed);
}

QString MessageVO::storableId(const QString& id)
{
    // Reading trims the text, and XML parsers turn a carriage return into a newline, so outer
    // blanks are dropped and inner runs become one space: " a\t b " gives "a b".
    return xmlText(id).simplified();
}

void MessageVO::toXml(QXmlStreamWriter& xml, ViewMarks marks) const
{
    const bool keepsMarks = marks == ViewMarks::Kept;
    xml.writeStartElement(XML_ELEMENT);
    xml.writeAttribute("id", xmlText(id()));
    // The id is written twice, but fieldsFromXml() reads this element and not the attribute.
    xml.writeTextElement("id", xmlText(id()));
    xml.writeTextElement("title", xmlText(title()));
    xml.writeTextElement("date", MessageTime::toLongText(date()));
    xml.writeTextElement("content", xmlText(content()));
    xml.writeTextElement("isRead", xmlFlag(isRead()));
    xml.writeTextElement("isActive", xmlFlag(isActive()));
    // With ViewMarks::Cleared both marks are still written, as "false".
    xml.writeTextElement("selected", xmlFlag(keepsMarks && selected()));
    xml.writeTextElement("isEditable", xmlFlag(keepsMarks && isEditable()));
    xml.writeEndElement();
}

void MessageVO::fromXml(QXmlStreamReader& xml)
{
    // The whole element is read before the first setter runs, so no listener is called while the
    // reader is halfway through. dateStr is not in the XML and stays as it is.
    const MessageFields read = fieldsFromXml(xml);
    setId(read.id);
    setTitle(read.title);
    setDate(read.date);
    setContent(read.content);
    setIsRead(read.isRead);
    setIsActive(read.isActive);
    setSelected(read.selected);
    setIsEditable(read.isEditable);
}

MessageFields MessageVO::fieldsFromXml(QXmlStreamReader& xml)
{
    QHash<QString, QString> texts;
    // Ends at the message's own end tag, or at a reading error. In the latter case the fields
    // found so far are returned, and the caller has to ask the reader for the error.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // This also moves the reader past the child's end tag, which the loop needs to find the
        // next sibling. If a name occurs twice, the later text wins.
        texts.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
    }
    // Anything but the exact text "true" counts as false, and so does an absent element, even for
    // isActive, which is true by default in MessageFields.
    const auto flag = [&texts](const QString& name) { return texts.value(name) == xmlFlag(true); };

    return {.id = texts.value("id"),
            .title = texts.value("title"),
            .content = texts.value("content"),
            .isRead = flag("isRead"),
            .isActive = flag("isActive"),
            .selected = flag("selected"),
            .isEditable = flag("isEditable"),
            .date = MessageTime::fromLongText(texts.value("date"))};
}

void MessageVO::extractNotification(const QString& text, const QStringList& fieldNames)
{
    qsizetype position = 0;
    for (const QString& name : fieldNames) {
        const QString lead = name + " = ";
        // The search starts behind the previous value, so a name that stands earlier in the text
        // than its place in fieldNames is not found. Its field then keeps its value.
        const qsizetype pair = text.indexOf(lead, position);
        if (pair < 0)
            continue;
        const QString value = text.sliced(pair + lead.size()).section(';', 0, 0);
        // Goes through the property system, so the matching setter runs and a flag's text is
        // converted to bool.
        setProperty(name.toUtf8(), value);
        // In "id = 7;dateStr = 25-07-2012;" the id's lead has 5 characters and its value 1, so the
        // next search starts at 6, the semicolon.
        position = pair + lead.size() + value.size();
    }

    // Cuts DD-MM-YYYY by position: "25-07-2012" gives year 2012 from index 6, month 7 from index 3
    // and day 25 from the start.
    const QDate day(dateStr().mid(6, 4).toInt(), dateStr().mid(3, 2).toInt(),
                    dateStr().left(2).toInt());
    // Midnight in UTC, so that the same text gives the same instant in whatever time zone the
    // device is.
    setDate(day.startOfDay(Qt::UTC));
}

} // namespace app

/*
 * Splits a byte stream into lines and the lines into events. feed() collects bytes until a line
 * ends, and endLine() either stores a field or, at a blank line, completes the event. All state
 * lives in members, so a line, or a CR and its LF, may be split between two calls.
 */
#include "platform/net/EventStreamParser.h"

#include <utility>

namespace platform {

namespace {
constexpr qsizetype LINE_LIMIT = 1024;
constexpr QByteArrayView BYTE_ORDER_MARK = "\xEF\xBB\xBF";
} // namespace

// Both ids start from the given one: a blank line copies m_id over m_lastEventId, and would
// otherwise wipe it.
EventStreamParser::EventStreamParser(QByteArray lastEventId)
    : m_id(lastEventId)
    , m_lastEventId(std::move(lastEventId))
{
}

QList<QByteArray> EventStreamParser::feed(QByteArrayView bytes)
{
    QList<QByteArray> events;
    for (const char byte : bytes) {
        const bool afterCarriageReturn = std::exchange(m_afterCarriageReturn, byte == '\r');
        if (byte == '\n' && afterCarriageReturn)
            continue;
        if (byte == '\r' || byte == '\n')
            endLine(events);
        else if (m_line.size() < LINE_LIMIT)
            m_line.append(byte);
    }
    return events;
}

void EventStreamParser::endLine(QList<QByteArray>& events)
{
    QByteArray line = std::exchange(m_line, {});
    if (std::exchange(m_isFirstLine, false) && line.startsWith(BYTE_ORDER_MARK))
        line.remove(0, BYTE_ORDER_MARK.size());

    if (line.isEmpty()) {
        const QByteArray type = std::exchange(m_type, {});
        // Taken over only here, so an id whose event was cut off is not reported as seen.
        m_lastEventId = m_id;
        if (std::exchange(m_hasData, false))
            events.append(type.isEmpty() ? "message" : type);
        return;
    }

    const qsizetype colon = line.indexOf(':');
    const QByteArray field = colon < 0 ? line : line.first(colon);
    // Without a colon this is past the end and gives an empty value. A line such as ":ping" has an
    // empty field name and matches nothing below.
    QByteArray value = line.mid(field.size() + 1);
    if (value.startsWith(' '))
        value.remove(0, 1);

    if (field == "data")
        m_hasData = true;
    else if (field == "event")
        m_type = value;
    else if (field == "id" && !value.contains('\0'))
        m_id = value;
}

} // namespace platform

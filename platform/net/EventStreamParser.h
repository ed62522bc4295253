#pragma once

#include <QByteArray>
#include <QList>

namespace platform {

/// Reads a Server-Sent Events stream in whatever pieces it arrives. An event's data is not kept and
/// long lines are cut, so that no stream can make it grow.
class EventStreamParser {
public:
    explicit EventStreamParser(QByteArray lastEventId = {});

    /// The types of the events that these bytes complete.
    QList<QByteArray> feed(QByteArrayView bytes);

    const QByteArray& lastEventId() const { return m_lastEventId; }

private:
    void endLine(QList<QByteArray>& events);

    QByteArray m_line;
    QByteArray m_type;
    QByteArray m_id;
    QByteArray m_lastEventId;
    bool m_hasData = false;
    bool m_isFirstLine = true;
    bool m_afterCarriageReturn = false;
};

} // namespace platform

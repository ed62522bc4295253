#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>

#include <optional>

class QObject;

namespace app {

class MessageVO;

/// The inbox's two files: the messages, and the time of the newest one received.
class InboxStore {
public:
    /// From its making, the stored messages are parsed on a thread of their own, for the next
    /// readMessages of the same storage to take. Writing or removing the files drops what was read
    /// ahead, and so does its end, which waits for the parse. One lives at a time.
    class ReadAhead {
    public:
        ReadAhead();
        ~ReadAhead();
        Q_DISABLE_COPY_MOVE(ReadAhead)
    };

    bool hasMessagesFile() const;

    /// The stored messages, as children of `parent`. A file that is of no use gives none, and is
    /// moved aside before anything is written in its place. After such a file, or an emptied one,
    /// the fetch time is the earliest until a fetch's reply has come, so that all comes again.
    QList<MessageVO*> readMessages(QObject* parent);
    [[nodiscard]] bool writeMessages(const QList<MessageVO*>& messages);

    bool hasLastGetTimeFile() const;
    /// None when the file is missing or holds no valid time.
    std::optional<QDateTime> readLastGetTime() const;
    [[nodiscard]] bool writeLastGetTime(const QDateTime& time);
    /// A fetch's reply has come, and with it whatever a lost inbox held. True if it was lost.
    bool markFetched();

    void removeFiles();

private:
    bool moveUnusableFileAside();

    bool m_isFileUnusable = false;
    bool m_isInboxLost = false;
};

} // namespace app

/*
 * Feeds event streams to the parser in two pieces, cut at every position, and expects the same
 * event types and last id each time. The parser therefore has to keep unfinished lines, fields and
 * characters between calls of feed.
 */
#include "platform/net/EventStreamParser.h"

#include "tests/support/TestRegistry.h"

using namespace platform;

class EventStreamParserTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSameHoweverTheStreamIsCut_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("lastId");
        const auto row = [](const char* name, const QByteArray& stream, const QString& types,
                            const QString& lastId) {
            QTest::newRow(name) << stream << types << lastId;
        };

        row("line feeds", "id: 1\ndata: a\ndata: b\n\ndata\n\n", "message message", "1");
        // At cut 7 the first piece ends with \r and the next starts with \n; this must count as
        // one line end, not as a blank line.
        row("both line ends", "data:a\r\nid:2\r\n\r\n", "message", "2");
        row("carriage returns", "data: a\r\r", "message", "0");
        row("a type lasts one event", "event: ping\ndata:\n\ndata:\n\n", "ping message", "0");
        // An event without data is not reported and its type is forgotten, but its id 3 still
        // counts.
        row("no data, no event", ": data\n\nevent: ping\nid: 3\n\ndata:\n\n", "message", "3");
        // No blank line closes this event, so id 4 is not adopted and the initial "0" stays.
        row("unfinished", "id: 4\ndata: a\n", "", "0");
        row("id cleared", "id\n\n", "", "");
        // The mark takes three bytes in UTF-8, so some cuts fall inside it.
        row("byte order mark", "\uFEFFdata: a\n\n", "message", "0");
        row("long line", "data: " + QByteArray(3000, 'x') + "\nid: 5\n\n", "message", "5");
    }

    void readsTheSameHoweverTheStreamIsCut()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, types);
        QFETCH(QString, lastId);

        // Cut 0 feeds an empty piece and then the whole stream at once.
        for (qsizetype cut = 0; cut < stream.size(); ++cut) {
            EventStreamParser parser("0");
            QByteArrayList events = parser.feed(stream.first(cut));
            events += parser.feed(stream.sliced(cut));
            QCOMPARE(events.join(' '), types.toUtf8());
            QCOMPARE(parser.lastEventId(), lastId.toUtf8());
        }
    }
};

OSTREL_TEST(EventStreamParserTest)
#include "EventStreamParserTest.moc"

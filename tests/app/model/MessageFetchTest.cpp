/*
 * Plays the notification service for the inbox: a test asks for new messages, answers with a
 * prepared reply, and looks at the messages, files and notifications that result. The time stored
 * beside the inbox is what the next request asks from, so much here turns on when that time may
 * move. It has to wait until the messages it covers are stored, and it is passed over after the
 * inbox has been lost. Other tests cover odd or failed replies, messages made without a server,
 * and the query that keeps GET requests out of caches.
 */
#include "app/base/services/OstrelServiceBase.h"
#include "tests/app/model/ModelFixture.h"
#include "tests/support/TestRegistry.h"

#include <QJsonArray>

using namespace app;
using namespace support;

namespace {

constexpr auto INBOX_FILE = ModelFixture::INBOX_FILE;
constexpr auto TIME_FILE = ModelFixture::TIME_FILE;
constexpr auto FAILED = "Failed to retrieve latest messages. Please try again later.";
constexpr auto ONE_MESSAGE =
    R"({"Messages": [{"id": "1", "title": "T", "date": "2012-07-26 08:00:00.500"}]})";

// The service reports a failure as an entry titled ERROR inside an ordinary reply with status 200,
// with the reason as its content.
constexpr auto ERROR_REPLY =
    R"({"Messages": [{"id": "1", "title": "ERROR", "content": "Bad key"}]})";

// These two end a fetch from the server after success and failure alike, so expected lists are
// built by adding them last.
const QStringList END_OF_FETCH{Notifs::SHOW_BUSY_INDICATOR, Notifs::GET_NEWMESSAGE_STATUS_CLOSE};

/// Gives the time that the request asked from.
QString fetch(ModelFixture& model, const QByteArray& reply, int status = 200)
{
    // The returned time belongs to the request, which was made before the reply was handled. To
    // see the effect of a reply on the time, a test has to fetch again.
    model.inbox().getNewMessages("abc");
    model.devices.http->respond(status, reply);
    return model.lastRequestBody()["LastMessageTime"].toString();
}

} // namespace

class MessageFetchTest : public QObject {
    Q_OBJECT

private slots:
    // The key is that of `openssl dgst -sha256 -hmac KEY` for "abc2012-07-25 11:23:48.007".
    void asksFromTheStoredTime()
    {
        ModelFixture model;
        model.putFile(TIME_FILE, "2012-07-25 11:23:48.007");
        model.inbox().getNewMessages("abc");

        QCOMPARE(model.devices.http->requests.value(0).url.toString(),
                 "https://benefits.example.com/rux/WebServices/MobileNotificationService.svc"
                 "/GetNotifications");
        // The stored time is sent as it was read, with no shift of zone. The key is computed over
        // the same text, so the two must change together.
        QCOMPARE(model.lastRequestBody(), jsonObject(R"({
            "RegistrationId": "abc", "LastMessageTime": "2012-07-25 11:23:48.007",
            "SecurityKey": "5CB997BD1381E24FF45AD174FE0D6B8BB3C07E97CAD3434F5C518DCC2E31AF58"})"));
    }

    void asksForTheLastMinuteWithoutAStoredTime()
    {
        ModelFixture model;
        // The fixture's clock stands at 16:23:48.007 UTC, so the last minute begins at
        // 16:22:48.007.
        QCOMPARE(fetch(model, R"({"Messages": [], "UserBenefits": null})"),
                 "2012-07-25 16:22:48.007");
        QCOMPARE(model.log().takeNames(), END_OF_FETCH);

        // A time that cannot be read is treated like a missing one. A reply without messages
        // stores nothing, so the bad file stays as it is.
        model.putFile(TIME_FILE, "not a time at all");
        QCOMPARE(fetch(model, R"({"Messages": []})"), "2012-07-25 16:22:48.007");
        QCOMPARE(model.devices.storage->written, {});
    }

    void mergesWhatIsNewAndUsable()
    {
        ModelFixture model;
        // Of the eight entries four are kept. The first id is 2^53 + 1, which a double cannot
        // hold, so it must not pass through one. The second "b", the entry without an id, the null
        // and the 7 are dropped. A bad date or a null title does not cost an entry its place.
        fetch(model, R"({"UserBenefits": {"Market": "12", "RetirementOption": 4}, "Messages": [
            {"id": 9007199254740993, "title": 2.5, "content": "C", "date": "2012-07-27 10:00:00.001"},
            {"id": "b", "title": "ERROR", "date": "2012-07-26 10:00:00.000"},
            {"id": "b", "title": "Twin", "date": "2013-01-01 00:00:00.000"},
            {"title": "No id", "date": "2013-01-01 00:00:00.000"}, null, 7,
            {"id": "c", "date": "2013-01-01 xx:00:00.000"}, {"id": "d", "title": null}]})");

        // One reply gives one save, however many messages it brings. The user's market is reported
        // after the messages and before the fetch is closed.
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::NEW_MESSAGES_ADDED, Notifs::SAVED_MESSAGES,
                              Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
                              Notifs::GET_NEW_MESSAGES_SUCCESS, Notifs::UPDATED_MARKET})
                     + END_OF_FETCH);
        // The newest date among the kept messages counts. The dates in 2013 belong to dropped
        // entries or cannot be read, and taking one would skip later messages.
        QCOMPARE(model.file(TIME_FILE), "2012-07-27 10:00:00.001");

        // The restart makes the following checks apply to what was stored, including the long id
        // digit for digit.
        model.restart();
        QCOMPARE(model.messageIds(), QStringList({"9007199254740993", "b", "c", "d"}));
        const auto& messages = model.inbox().getMessages();
        QCOMPARE(messages[0]->title(), "2.5");
        QVERIFY(!messages[2]->date().isValid() && !messages[3]->date().isValid());
        QCOMPARE(messages[3]->title(), "");
    }

    void overlappingRepliesAddAMessageOnce()
    {
        ModelFixture model;
        // Two requests are now open at once, both asked before either reply came.
        model.inbox().getNewMessages("abc");
        fetch(model, ONE_MESSAGE);
        model.log().takeNames();

        // The second reply brings nothing new, so it counts as a success but reports no added
        // messages and no save.
        model.devices.http->respond(200, ONE_MESSAGE);
        QCOMPARE(model.log().takeNames(),
                 QStringList(Notifs::GET_NEW_MESSAGES_SUCCESS) + END_OF_FETCH);
        QCOMPARE(model.messageIds(), {"1"});
    }

    void timeThatDaylightSavingSkipsHereKeepsItsReading()
    {
        ModelFixture model;
        // Clocks in most of the United States went from 2:00 to 3:00 on this day, so 2:30 did not
        // exist there. Handled as local time it could move by an hour, and the next request would
        // ask from the wrong moment.
        fetch(model, R"({"Messages": [{"id": "1", "date": "2013-03-10 02:30:00.000"}]})");
        model.restart();
        QCOMPARE(model.inbox().findMessage("1")->date().time(), QTime(2, 30));
        QCOMPARE(fetch(model, R"({"Messages": []})"), "2013-03-10 02:30:00.000");
    }

    void failedReplyWarnsAndChangesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("empty") << 200 << "" << QStringList{"Empty result.", FAILED};
        // The %1 in the body must come out untouched, which it would not if the body were put in
        // before another placeholder is filled.
        QTest::newRow("error status")
            << 503 << "Busy %1" << QStringList{"Status code: 503\rBusy %1", FAILED};
        QTest::newRow("not JSON") << 200 << "<html>" << QStringList{FAILED};
        // This is valid JSON, but the reply has to be an object.
        QTest::newRow("a list") << 200 << "[]" << QStringList{FAILED};
        // Without a list of messages the reply fails as a whole: even its market is not reported.
        QTest::newRow("no list") << 200 << R"({"UserBenefits": {"Market": "3"}})"
                                 << QStringList{FAILED};
        // The reason takes its place inside the sentence, and this one warning stands instead of
        // the general one.
        QTest::newRow("error entry")
            << 200 << ERROR_REPLY
            << QStringList{"Failed to retrieve latest messages. Bad key. Try again later and if "
                           "the problem persists please call customer assistance."};
    }

    void failedReplyWarnsAndChangesNothing()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QStringList, warnings);
        ModelFixture model;
        fetch(model, body.toUtf8(), status);

        QCOMPARE(model.warnings(), warnings);
        // One popup is expected for each warning, before the fetch is closed.
        QCOMPARE(model.log().takeNames(),
                 QStringList(warnings.size(), Notifs::SHOW_WARNING_POPUP) + END_OF_FETCH);
        QCOMPARE(model.messageIds(), {});
        QCOMPARE(model.devices.storage->written, {});
    }

    void storedTimeWaitsForTheStoredInbox()
    {
        ModelFixture model;
        model.putFile(TIME_FILE, "2012-07-25 00:00:00.000");
        // The message arrives but cannot be stored. Moving the time on now would lose it at the
        // next start, so the second fetch must ask from the old time again.
        model.devices.storage->unwritable = {INBOX_FILE};
        fetch(model, ONE_MESSAGE);
        QCOMPARE(model.messageIds(), {"1"});
        QVERIFY(!model.log().takeNames().contains(Notifs::SAVED_MESSAGES));
        QCOMPARE(fetch(model, ONE_MESSAGE), "2012-07-25 00:00:00.000");

        // Now the inbox can be written but the time cannot, and this too must not be reported as
        // saved.
        model.devices.storage->unwritable = {TIME_FILE};
        model.act(Notifs::MESSAGEID_CHANGE, "1");
        QVERIFY(!model.log().takeNames().contains(Notifs::SAVED_MESSAGES));

        model.devices.storage->unwritable = {};
        // The message is already open and read, yet choosing it again has to retry the save that
        // is still owed.
        model.act(Notifs::MESSAGEID_CHANGE, "1");
        QVERIFY(model.log().takeNames().contains(Notifs::SAVED_MESSAGES));
        QCOMPARE(model.file(TIME_FILE), "2012-07-26 08:00:00.500");
    }

    void aLostInboxAsksForAllUntilAReplyHasBroughtItBack()
    {
        ModelFixture model;
        // A usable time is stored, but the inbox it belongs to is damaged. Asking from that time
        // would leave the lost messages out, so requests go back to 1970.
        model.putFile(TIME_FILE, "2012-07-25 00:00:00.000");
        model.putFile(INBOX_FILE, "<messages><message><id>1</id></mess");
        model.restart();
        // A message that the app adds of its own, as the welcome, does not move the time on.
        model.inbox().addMessage(MessageVO());
        QCOMPARE(fetch(model, "cut sho"), "1970-01-01 00:00:00.000");
        // Nor does the service's report of an error, as while the device registers again.
        QCOMPARE(fetch(model, ERROR_REPLY), "1970-01-01 00:00:00.000");
        model.act(Notifs::MESSAGEID_CHANGE);
        model.log().takeNames();
        // The need to ask for everything must outlast a restart, even though the damaged file may
        // have been replaced by then.
        model.restart();
        // The request still asks from 1970, and it is the reply to it that ends this state.
        QCOMPARE(fetch(model, ONE_MESSAGE), "1970-01-01 00:00:00.000");

        // Else what the user deletes would come back with every fetch.
        QCOMPARE(model.file(TIME_FILE), "2012-07-26 08:00:00.500");
        model.restart();
        QCOMPARE(fetch(model, R"({"Messages": []})"), "2012-07-26 08:00:00.500");
    }

    void deletingTheNewestMessageDoesNotBringItBack()
    {
        ModelFixture model;
        // This message has no date and stays behind after the deletion. The time therefore has to
        // come from the file, since the remaining messages cannot give it.
        model.inbox().addMessage(MessageVO());
        fetch(model, ONE_MESSAGE);
        model.act(Notifs::MESSAGEID_CHANGE, "1");
        model.act(Notifs::DELETE_MESSAGE_FROM_MESSAGE);
        QCOMPARE(fetch(model, R"({"Messages": []})"), "2012-07-26 08:00:00.500");
    }

    void largeMergeWritesEachFileOnceInboxFirst()
    {
        constexpr int COUNT = 10'000;
        ModelFixture model;
        QJsonArray entries;
        for (int i = 0; i < COUNT; ++i) {
            // The entries lie one second apart, so the last is 9999 seconds after midnight,
            // 02:46:39.
            const QString time = QTime(0, 0).addSecs(i).toString();
            entries.append(QJsonObject{{"id", i}, {"date", "2013-01-01 " + time}});
        }
        model.inbox().addMessages(entries);
        // The order matters: if the app stopped between the two writes, the old time would bring
        // the messages again, while a new time without them would lose them. Writing once for the
        // whole merge also keeps it quick.
        QCOMPARE(model.devices.storage->written, QStringList({INBOX_FILE, TIME_FILE}));
        QCOMPARE(model.file(TIME_FILE), "2013-01-01 02:46:39.000");

        model.restart();
        QCOMPARE(model.inbox().getUnreadmessageCount(), COUNT);
    }

    void localMessagesAskNoServer()
    {
        ModelFixture model;
        model.inbox().setIsLocalNewMessages(true);
        model.inbox().getNewMessages("abc");

        QVERIFY(model.devices.http->requests.isEmpty());
        // The busy indicator is not part of this ending, as no server was asked.
        QCOMPARE(
            model.log().takeNames().last(2),
            QStringList({Notifs::GET_NEW_MESSAGES_SUCCESS, Notifs::GET_NEWMESSAGE_STATUS_CLOSE}));
        QCOMPARE(model.messageIds().size(), 2);
        const MessageVO* second = model.inbox().getMessages().last();
        QCOMPARE(second->id().size(), 20);
        QCOMPARE(second->title(), "This is another message " + second->id());
        // Messages made locally are stamped with local time: 11:23:48.007 is the fixture's
        // 16:23:48.007 UTC, five hours behind.
        QCOMPARE(model.file(TIME_FILE), "2012-07-25 11:23:48.007");
    }

    void getDefeatsCaches()
    {
        // The using declarations open httpGet to the test and take over the base's constructors.
        struct Service : OstrelServiceBase {
            using OstrelServiceBase::httpGet;
            using OstrelServiceBase::OstrelServiceBase;
        };
        const ModelFixture model;
        Service(this).httpGet("https://example.com/a", {}, {});
        Service(this).httpGet("https://example.com/a?b=c", {}, {});

        const auto& requests = model.devices.http->requests;
        QCOMPARE(requests[0].method, "GET");
        // The added value is the clock in milliseconds since 1970, which differs from call to call
        // in real use. It follows an existing query with an ampersand and otherwise starts one.
        QCOMPARE(requests[0].url.query(), "s=1343233428007");
        QCOMPARE(requests[1].url.query(), "b=c&s=1343233428007");
    }
};

OSTREL_TEST(MessageFetchTest)
#include "MessageFetchTest.moc"

/*
 * Drives the inbox by notifications and compares three results: the messages in memory, the stored
 * files and the notifications sent in return. A restart of the fixture makes the inbox read its
 * file again, which separates what was saved from what merely stood in memory. Taking the names
 * empties the log, so tests do this before a step whose notifications they check. The later tests
 * put odd, damaged or unreadable files in place first and look at what survives.
 */
#include "tests/app/model/ModelFixture.h"
#include "tests/support/TestRegistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace app;
using namespace support;

namespace {

constexpr auto INBOX_FILE = ModelFixture::INBOX_FILE;
constexpr auto TIME_FILE = ModelFixture::TIME_FILE;

/// Adds unread messages of these ids, and gives the inbox.
QList<MessageVO*> fill(ModelFixture& model, const QStringList& ids)
{
    // The notification carries the address of a local message that ends with this pass, so the
    // receiver must have copied what it keeps by the time sendNotification returns.
    for (const QString& id : ids) {
        MessageVO message;
        message.setId(id);
        model.facade().sendNotification(Notifs::ADD_MESSAGE, &message);
    }
    // Drops the notifications caused by filling, so that a test sees those of its own steps.
    model.log().takeNames();
    return model.inbox().getMessages();
}

} // namespace

class InboxTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartWritesAnEmptyInbox()
    {
        ModelFixture model;
        QCOMPARE(model.file(INBOX_FILE), "<messages/>");
        // Creating the missing file is silent: no notification of a save goes out.
        QCOMPARE(model.log().takeNames(), {});

        // An unknown id selects nothing, and with no dated message there is no time to store
        // either.
        model.act(Notifs::MESSAGEID_CHANGE, "nobody");
        QVERIFY(!model.inbox().getSelectedMessageVO());
        QVERIFY(!model.devices.storage->exists(TIME_FILE));
    }

    void developerStartsWithThreeMessages()
    {
        ModelFixture model;
        model.inbox().resetMessages();
        model.inbox().setIsEnvironmentDev(true);
        model.inbox().loadMessages();

        // The restart shows that the sample messages were saved. They leave no time file, so they
        // do not affect what a later fetch asks for.
        model.restart();
        QCOMPARE(model.messageIds(), QStringList({"0", "1", "2"}));
        QCOMPARE(model.inbox().findMessage("2")->content(), "Test Message 2 Content");
        QVERIFY(!model.devices.storage->exists(TIME_FILE));
    }

    void storesMessagesWithoutTheScreensMarks()
    {
        ModelFixture model;
        model.inbox().addMessage(MessageVO({.id = "7",
                                            .title = "Q&A",
                                            .content = "<b>One</b>\nTwo",
                                            .date = {{2012, 1, 5}, {9, 3, 7, 250}}}));
        // Edit mode and selection are both switched on before the file is read, so the two false
        // values expected there prove that the marks are held back.
        model.act(Notifs::SHOW_EDITABLE_MESSAGES_LIST);
        model.act(Notifs::MESSAGEID_CHANGE, "7");

        QCOMPARE(model.file(INBOX_FILE), R"(<messages>
  <message id="7">
    <id>7</id>
    <title>Q&amp;A</title>
    <date>Thu Jan 5 09:03:07 GMT-0600 2012</date>
    <content>&lt;b&gt;One&lt;/b&gt;
Two</content>
    <isRead>true</isRead>
    <isActive>true</isActive>
    <selected>false</selected>
    <isEditable>false</isEditable>
  </message>
</messages>)");
        // The time file keeps the milliseconds, 250, which the date in the message element drops.
        QCOMPARE(model.file(TIME_FILE), "2012-01-05 09:03:07.250");

        QString element;
        QXmlStreamWriter xml(&element);
        // Written directly, a message does include its marks. Leaving them out is therefore the
        // work of storing the inbox, not of toXml.
        model.inbox().getSelectedMessageVO()->toXml(xml);
        QVERIFY(element.contains("<selected>true</selected><isEditable>true</isEditable>"));
        MessageVO read;
        QXmlStreamReader reader(element);
        // The reader has to stand on the start of the element before the message reads itself.
        reader.readNextStartElement();
        read.fromXml(reader);
        QVERIFY(read.selected() && read.isEditable() && read.isRead());
        QCOMPARE(read.content(), "<b>One</b>\nTwo");
        // The text says GMT-0600, yet 09:03:07 comes back as 09:03:07: the offset is passed over
        // and the clock reading kept. The milliseconds are gone.
        QCOMPARE(read.date(), QDateTime({2012, 1, 5}, {9, 3, 7}, Qt::UTC));

        model.restart();
        QCOMPARE(model.inbox().findMessage("7")->content(), "<b>One</b>\nTwo");
        QCOMPARE(model.inbox().getUnreadmessageCount(), 0);
    }

    void readsTheWallClockAndWhateverFieldsThereAre()
    {
        ModelFixture model;
        // The id is taken from the child element, not the attribute, and a message inside another
        // element is not found.
        model.putFile(INBOX_FILE, R"(<messages>
            <message id="ignored"><id>1</id><title> Hello </title><isRead>TRUE</isRead>
                <date>Wed Jul 25 23:23:48 GMT+0900 2012</date><isActive>true</isActive></message>
            <folder><message><id>nested</id></message></folder>
            <message><id>2</id></message></messages>)");
        model.restart();

        QCOMPARE(model.messageIds(), QStringList({"1", "2"}));
        const MessageVO* full = model.inbox().findMessage("1");
        // The reading stays 23:23:48 and is not shifted by the nine hours of its offset.
        QCOMPARE(full->date().toString("yyyy-MM-dd HH:mm:ss"), "2012-07-25 23:23:48");
        QCOMPARE(full->title(), "Hello");
        // Flags are compared by exact case, so "TRUE" does not count as true.
        QVERIFY(!full->isRead() && full->isActive());
        const MessageVO* bare = model.inbox().findMessage("2");
        // A message with nothing but an id is still kept, with an invalid date and its flag off.
        QVERIFY(!bare->date().isValid() && !bare->isActive());
    }

    void oddCharactersDoNotSpoilTheFile()
    {
        ModelFixture model;
        // XML cannot hold the control character, the null, the lone surrogate or U+FFFF. The
        // emoji, a proper surrogate pair, and "]]>" are allowed and must come through unchanged.
        const QString odd = QString("a\x01z") + QChar(0) + QChar(0xD800) + QChar(0xFFFF) + "😀]]>";
        model.inbox().addMessage(MessageVO({.id = odd, .title = odd, .content = odd}));

        model.restart();
        // Each of the four forbidden characters becomes one U+FFFD, so the text keeps its length
        // and the file stays readable.
        QCOMPARE(model.messageIds(), {"a\uFFFDz\uFFFD\uFFFD\uFFFD😀]]>"});
    }

    void damagedFileIsMovedAside()
    {
        // The three kinds are a file cut short, one with a second root element, and bytes that are
        // no XML at all.
        for (const QByteArray damaged :
             {"<messages><message><id>1</id></message><mess", "<messages/><more/>", "\xFF\x01"}) {
            ModelFixture model;
            model.putFile(INBOX_FILE, damaged);
            model.restart();
            // Nothing is rescued from a damaged file, not even the complete first message of the
            // one cut short.
            QCOMPARE(model.messageIds(), {});

            fill(model, {"new"});
            // Saving a new message must not overwrite the damaged text, which is kept byte for
            // byte under its own name.
            QCOMPARE(model.file("assets/messages.xml.damaged"), damaged);
            model.restart();
            QCOMPARE(model.messageIds(), {"new"});
        }
    }

    void unreadableFileStaysUntilTheNextSave()
    {
        ModelFixture model;
        const QDir storage(model.devices.storage->directory());
        // A directory under the file's name makes reading fail while something plainly exists
        // there.
        QVERIFY(QFile::remove(storage.filePath(INBOX_FILE)) && storage.mkdir(INBOX_FILE));
        model.restart();
        // Failing to read is not taken for damage: the load leaves the entry in place, and the
        // next save moves it aside to make room.
        QVERIFY(storage.exists(INBOX_FILE));

        fill(model, {"new"});
        QVERIFY(storage.exists("assets/messages.xml.damaged"));
        QVERIFY(model.file(INBOX_FILE).contains("<id>new</id>"));
    }

    void readAheadGivesWayToLaterWrites()
    {
        ModelFixture model;
        model.putFile(INBOX_FILE, R"(<messages>
            <message><id>1</id><title>One</title><isRead>true</isRead></message></messages>)");
        {
            // The braces limit the read-ahead to the restart. Its result must be the same as that
            // of an ordinary load.
            const InboxStore::ReadAhead reading;
            model.restart();
        }
        QCOMPARE(model.messageIds(), {"1"});
        QVERIFY(model.inbox().findMessage("1")->isRead());

        {
            // The read-ahead is already there when message 2 is saved, so the restart must not
            // settle for the file as it stood before.
            const InboxStore::ReadAhead reading;
            fill(model, {"2"});
            model.restart();
        }
        QCOMPARE(model.messageIds(), QStringList({"1", "2"}));

        {
            // The same holds for a reset: messages read earlier must not come back.
            const InboxStore::ReadAhead reading;
            model.inbox().resetMessages();
            model.restart();
        }
        QCOMPARE(model.messageIds(), {});

        const QByteArray damaged = "<messages><message><id>1</id></mess";
        model.putFile(INBOX_FILE, damaged);
        {
            const InboxStore::ReadAhead reading;
            model.restart();
        }
        QCOMPARE(model.messageIds(), {});
        // No message is added after this restart, so loading a damaged file is enough to move it
        // aside, with or without the read-ahead.
        QCOMPARE(model.file("assets/messages.xml.damaged"), damaged);
    }

    void emptyFileIsLeftAlone()
    {
        ModelFixture model;
        // A file with nothing but white space counts as an empty inbox, not as damage, and loading
        // does not rewrite it.
        model.putFile(INBOX_FILE, "\n");
        model.restart();
        QCOMPARE(model.file(INBOX_FILE), "\n");
    }

    void openingMovesTheMarkToTheFirstMessageOfTheId()
    {
        ModelFixture model;
        const auto messages = fill(model, {"a", "b", "b"});
        model.act(Notifs::MESSAGEID_CHANGE, "a");
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::SAVED_MESSAGES, Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
                              Notifs::VIEW_SELECTED_MESSAGE_DETAIL}));

        QSignalSpy previousRow(messages[0], &MessageVO::changed);
        model.act(Notifs::MESSAGEID_CHANGE, "b");
        // One signal is expected as the mark leaves the row. Message "a" was already read, so
        // nothing else about it changes.
        QCOMPARE(previousRow.size(), 1);
        QVERIFY(!messages[0]->selected() && messages[1]->selected() && !messages[2]->isRead());
        QCOMPARE(model.inbox().getSelectedMessageVO(), messages[1]);
        // Two of the three messages have been opened, which leaves the second "b" unread: 3 - 2 =
        // 1.
        QCOMPARE(model.log().lastBody(Notifs::REFRESH_UNREAD_MESSAGE_COUNT), 1);
    }

    void oneMessageAtATimeIsTheCandidateForDeletion()
    {
        ModelFixture model;
        const auto messages = fill(model, {"a", "b", ""});
        model.act(Notifs::DELETEID_CHANGE, "a");
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::DELETEID_CHANGED, Notifs::UPDATED_MESSAGE}));
        model.act(Notifs::DELETEID_CHANGE, "b");
        // An inactive message is the candidate for deletion. Choosing "b" makes "a" active again,
        // so there is one at a time.
        QVERIFY(messages[0]->isActive() && !messages[1]->isActive());

        model.log().takeNames();
        model.act(Notifs::DELETEID_CHANGE, "");
        // With no candidate left and no message open, both ways of deleting must do nothing and
        // send nothing.
        model.act(Notifs::DELETE_MESSAGE_FROM_EDIT);
        model.act(Notifs::DELETE_MESSAGE_FROM_MESSAGE);
        QVERIFY(messages[1]->isActive());
        QCOMPARE(model.inbox().getMessages(), messages);
        QCOMPARE(model.log().takeNames(), {});
    }

    void deletedMessageLeavesTheInboxButCanStillBeShown_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("deletion");
        // Each way of deleting goes with its own choice: one removes the open message, the other
        // the candidate.
        QTest::newRow("open") << Notifs::MESSAGEID_CHANGE << Notifs::DELETE_MESSAGE_FROM_MESSAGE;
        QTest::newRow("candidate") << Notifs::DELETEID_CHANGE << Notifs::DELETE_MESSAGE_FROM_EDIT;
    }

    void deletedMessageLeavesTheInboxButCanStillBeShown()
    {
        QFETCH(QString, choice);
        QFETCH(QString, deletion);
        ModelFixture model;
        // The QPointer becomes null when its message is destroyed, so it shows whether a view
        // could still use the object.
        const QPointer<MessageVO> shown = fill(model, {"a", "b", "a"}).first();
        model.act(choice, "a");
        model.log().takeNames();

        model.act(deletion);
        // The second deletion finds nothing chosen any more. It must not go on to the other "a",
        // nor add to the log.
        model.act(deletion);
        QCOMPARE(model.log().takeNames(),
                 QStringList({Notifs::SAVED_MESSAGES, Notifs::REFRESH_UNREAD_MESSAGE_COUNT,
                              Notifs::DELETED_MESSAGE}));
        // A deletion put off to the event loop would take place here, so the check that follows
        // covers that case too.
        runDeferredCalls();
        QVERIFY(shown);

        model.restart();
        // One message goes even where two share the id: a, b, a becomes b, a.
        QCOMPARE(model.messageIds(), QStringList({"b", "a"}));
    }

    void editModeReachesEveryMessage()
    {
        ModelFixture model;
        const auto messages = fill(model, {"a", "b"});
        for (const bool isOn : {true, false}) {
            model.act(isOn ? Notifs::SHOW_EDITABLE_MESSAGES_LIST
                           : Notifs::HIDE_EDITABLE_MESSAGES_LIST);
            // Counting the messages whose state equals isOn gives 2 in both passes, for switching
            // on and for switching off.
            QCOMPARE(std::ranges::count(messages, isOn, &MessageVO::isEditable), 2);
            QCOMPARE(model.log().takeNames(), {Notifs::TOGGLE_MESSAGE_EDITABLE_STATE});
            QCOMPARE(model.log().lastBody(Notifs::TOGGLE_MESSAGE_EDITABLE_STATE), isOn);
        }
    }

    void extractsFieldsFromPairs()
    {
        const TestDevices devices;
        MessageVO message;
        // A pair is split at its first equals sign, so the title is "id = 1" and that inner id is
        // not mistaken for the field. The requested content is absent from the text, which does no
        // harm.
        message.extractNotification("title = id = 1;id = 42;dateStr = 05-07-2012;",
                                    {"title", "id", "content", "dateStr"});
        QCOMPARE(message.title(), "id = 1");
        QCOMPARE(message.id(), "42");
        // The day comes first: 05-07-2012 is 5 July, at midnight.
        QCOMPARE(message.date().toString("yyyy-MM-dd HH:mm"), "2012-07-05 00:00");
    }
};

OSTREL_TEST(InboxTest)
#include "InboxTest.moc"

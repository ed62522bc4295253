#include "app/model/MessageProxy.h"
#include "tests/support/Journey.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace std::chrono_literals;
using support::Journey;
using tools::SampleEmployees;
using Service = tools::StandIn::Service;

namespace {

// These four titles are the sample employee's inbox, in the order in which rows() lists them.
constexpr auto WELCOME = "Welcome!";
constexpr auto ENROLLMENT = "Annual enrollment opens soon";
constexpr auto FLU_SHOTS = "Flu shots at your facility";
constexpr auto PRESCRIPTIONS = "Save a trip with 90-day prescriptions";
constexpr auto CHECKING = "Checking for new messages…";
constexpr auto QUESTION = "Do you want to delete this message?";

/// The titles of the rows that exist, in reading order.
QStringList rows(const Journey& journey)
{
    // A row is known by its description, which ends in "Read" or "Unread", as in "July 05 2012,
    // Unread". Ignoring case lets one ending match both, and names of buttons and other controls
    // drop out.
    QStringList names = journey.names();
    names.removeIf([&](const QString& name) {
        return !journey.description(name).endsWith("read", Qt::CaseInsensitive);
    });
    return names;
}

/// Merges "Notice 1", the newest, to "Notice <count>" as a fetch would. All are older than the
/// messages that are there, and the first is dated 5 July 2012 at 23:30.
void addNotices(Journey& journey, int count, const QString& content = {})
{
    // Going back one day per notice gives each a date of its own, so the order is certain: number
    // 1 adds 0 days and stays on 5 July, number 3 adds -2 and falls on 3 July.
    const QDateTime newest({2012, 7, 5}, {23, 30}, Qt::UTC);
    QJsonArray entries;
    for (int number = 1; number <= count; ++number) {
        const QString title = QString("Notice %1").arg(number);
        const QString date = newest.addDays(1 - number).toString("yyyy-MM-dd HH:mm:ss.zzz");
        entries.append(
            QJsonObject{{"id", title}, {"title", title}, {"content", content}, {"date", date}});
    }
    journey.facade().proxy<app::MessageProxy>().addMessages(entries);
    journey.settle();
}

// The delete icons share one name, so find() cannot pick the one of a given row. They stand in one
// column, though: the x of whichever is found and the y of the title meet on the right icon. The
// inbox must be in edit mode, with the title in sight.
void tapDeleteOf(Journey& journey, const QString& title)
{
    journey.tapAt({Journey::centerOf(*journey.find("Delete")).x(),
                   Journey::centerOf(*journey.find(title)).y()});
    journey.settle();
}

// The number of deletions is fixed at the start: 4 rows with 2 to keep make two rounds, and with 4
// to keep none, when edit mode is just opened and closed. Each round needs its Yes before the next
// icon can be tapped.
void deleteAllBut(Journey& journey, int kept)
{
    journey.tap("Edit");
    for (auto count = rows(journey).size(); count > kept; --count) {
        journey.tap("Delete");
        journey.tap("Yes");
    }
    journey.tap("Cancel");
}

// Tests compare this count before and after a step, since requests from the start of the app are
// in it too.
qsizetype fetches(const Journey& journey)
{
    return journey.standIn.requests(Service::Notification).size();
}

} // namespace

class InboxJourneyTest : public QObject {
    Q_OBJECT

private slots:
    void aPushedMessageIsAnnouncedReadAndNoLongerCounted()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap("Help");
        journey.push("Parking", "The <b>north</b> lot is closed.");
        journey.see("You have a new message.");
        // The four sample messages are unread at first, so the push makes five. Opening "Parking"
        // and then the enrollment message takes one off each time, down to 3.
        QCOMPARE(journey.badge(), 5);

        journey.tap("View");
        QCOMPARE(rows(journey).value(0), "Parking");
        QVERIFY(journey.description("Parking").endsWith(", Unread"));
        journey.tap("Parking");
        // The tags of the pushed content are applied and not shown, so the sentence reads as plain
        // text.
        journey.see("The north lot is closed.");
        QCOMPARE(journey.badge(), 4);

        journey.press(Qt::Key_Escape);
        QVERIFY(journey.description("Parking").endsWith(", Read"));
        QVERIFY(journey.state("Parking").selected);

        journey.tap(ENROLLMENT);
        journey.seeText("Confirm your beneficiaries.");
        journey.screenshot("message");
        journey.tap("Back");
        // One row at a time carries the mark: opening a second message takes it from the first,
        // which stays read.
        QVERIFY(journey.state(ENROLLMENT).selected && !journey.state("Parking").selected);
        QCOMPARE(journey.badge(), 3);
        journey.screenshot("inbox");
    }

    void editModeDeletesOnlyAfterYes()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        QVERIFY(!journey.sees("Delete") && !journey.sees("Cancel"));
        journey.tap("Edit");
        // In edit mode a tap on a row must not open its message, so the app stays on Home.
        journey.tap(FLU_SHOTS);
        QCOMPARE(journey.navigationState(), "/states/home");
        journey.screenshot("inbox-edit");

        tapDeleteOf(journey, FLU_SHOTS);
        journey.see(QUESTION);
        journey.tap("No");
        QCOMPARE(rows(journey).size(), 4);

        tapDeleteOf(journey, ENROLLMENT);
        journey.tap("Yes");
        QCOMPARE(rows(journey), QStringList({WELCOME, FLU_SHOTS, PRESCRIPTIONS}));
        // A deletion by taps leaves no focus ring.
        QVERIFY(!journey.showsFocus());
        QCOMPARE(journey.badge(), 3);

        // A message that arrives now has no delete icon until the next Edit.
        journey.push("Parking");
        journey.tap("Close");
        // Four rows but three icons: the new row has come in without one.
        QCOMPARE(journey.names().count("Delete"), 3);
        journey.tap("Cancel");
        QCOMPARE(journey.names().count("Delete"), 0);
        journey.tap("Edit");
        QCOMPARE(journey.names().count("Delete"), 4);
    }

    void theMessageScreenDeletesOnlyAfterYes()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.tap(FLU_SHOTS);
        journey.tap("Delete");
        journey.see(QUESTION);
        journey.tap("No");
        journey.seeText("bring your badge");

        journey.tap("Delete");
        journey.tap("Yes");
        QCOMPARE(rows(journey), QStringList({WELCOME, ENROLLMENT, PRESCRIPTIONS}));
        // Deleting has to close the message screen too: no mediator of it may be left beside those
        // of Home and the navigation.
        QCOMPARE(journey.screenMediators(), QStringList({"HomeMediator1", "NavigationMediator1"}));
    }

    void aRestartShowsTheSameInboxOutsideEditMode()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // These share a second with the welcome, and the stored dates are no finer than that.
        journey.push("Parking");
        journey.push("Payroll");
        journey.tap("Close");
        journey.tap(FLU_SHOTS);
        journey.tap("Back");
        journey.tap("Edit");
        tapDeleteOf(journey, ENROLLMENT);
        journey.tap("Yes");
        // Of messages with the same second, the one that arrived last comes first, before the
        // restart and after it.
        const QStringList order{"Payroll", "Parking", WELCOME, FLU_SHOTS, PRESCRIPTIONS};
        QCOMPARE(rows(journey), order);

        journey.restart();
        QCOMPARE(rows(journey), order);
        QVERIFY(journey.description(FLU_SHOTS).endsWith(", Read"));
        // Being read is stored, while the mark of the row opened last and edit mode end with the
        // run.
        QVERIFY(!journey.state(FLU_SHOTS).selected && !journey.sees("Delete"));
        // Four unread and two pushed make six; one was read and one deleted unread, which leaves
        // 4.
        QCOMPARE(journey.badge(), 4);
    }

    // A positive distance is a swipe down, a negative one a swipe up. The rows cover both
    // directions and both kinds of pointer, with an inbox that is full, too short to scroll, or
    // empty.
    void aVerticalSwipeFetches_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("byFinger");
        QTest::addColumn<int>("distance");
        QTest::newRow("mouse, down") << 4 << false << 150;
        QTest::newRow("finger, up") << 4 << true << -100;
        QTest::newRow("mouse, up, no scrolling") << 2 << false << -100;
        QTest::newRow("finger, down, no scrolling") << 2 << true << 150;
        QTest::newRow("mouse, empty") << 0 << false << 150;
        QTest::newRow("finger, empty") << 0 << true << 150;
    }

    void aVerticalSwipeFetches()
    {
        QFETCH(int, messages);
        QFETCH(bool, byFinger);
        QFETCH(int, distance);
        Journey journey(SampleEmployees::NASHVILLE);
        // Measured before the deletions, because this row may be gone afterwards while its place
        // can still be swiped.
        const QPointF start = Journey::centerOf(*journey.find(ENROLLMENT));
        deleteAllBut(journey, messages);
        QCOMPARE(journey.sees("Your inbox is empty"), messages == 0);
        if (messages == 0)
            journey.screenshot("inbox-empty");

        journey.standIn.addMessage("Parking", "The north lot is closed.");
        // A pointer to the member function lets one line below serve both the mouse and the
        // finger.
        const auto swipe = byFinger ? &Journey::dragByFinger : &Journey::drag;
        journey.fetchAfter([&] { (journey.*swipe)(start, start + QPointF(0, distance)); });
        QCOMPARE(rows(journey).value(0), "Parking");
        QVERIFY(!journey.sees(CHECKING) && !journey.sees("Your inbox is empty"));
    }

    void theStripStaysOpenForOneFetchAtATime()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        const qsizetype before = fetches(journey);
        const qreal top = Journey::centerOf(*journey.find(WELCOME)).y();
        // Without an answer the fetch stays under way, which keeps the strip open long enough to
        // be looked at.
        journey.standIn.answerNothing(Service::Notification);

        journey.drag({300, 600}, {300, 750});
        journey.waitUntil([&] { return fetches(journey) > before; });
        QVERIFY(journey.sees(CHECKING));
        // The open strip pushes the rows down by 100; once the fetch has failed they must be back
        // at the old height.
        QCOMPARE(Journey::centerOf(*journey.find(WELCOME)).y(), top + 100);
        journey.screenshot("inbox-checking");

        // A second pull while the first request is waiting must not send another, so the count
        // ends at one more than before.
        journey.drag({300, 700}, {300, 850});
        journey.wait(30s);
        journey.tap("Ok");
        QCOMPARE(fetches(journey), before + 1);
        QCOMPARE(Journey::centerOf(*journey.find(WELCOME)).y(), top);
    }

    void aDragWithinARowOpensNothingAndADoubleTapOpensOnce()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        deleteAllBut(journey, 2);
        // Should a drag start a fetch by mistake, the strip would stay open and the check below
        // would find it.
        journey.standIn.answerNothing(Service::Notification);
        const QPointF row = Journey::centerOf(*journey.find(FLU_SHOTS));
        // 150 sideways and 30 down are each tried with mouse and finger: too little of a vertical
        // swipe to fetch, and too much movement to count as a tap.
        for (const QPointF step : {QPointF(150, 0), QPointF(0, 30)}) {
            journey.drag(row, row + step);
            journey.dragByFinger(row, row + step);
        }
        QCOMPARE(journey.navigationState(), "/states/home");
        QVERIFY(!journey.sees(CHECKING));

        journey.tapAt(row);
        journey.wait(60ms);
        journey.tapAt(row);
        // The message opens 100 ms after the second tap, not earlier: at 99 ms the app is still on
        // Home, and one more brings the change.
        journey.wait(99ms);
        QCOMPARE(journey.navigationState(), "/states/home");
        journey.wait(1ms);
        QCOMPARE(journey.navigationState(), "/states/message");
    }

    void worksByKeyboardAlone()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        journey.standIn.addMessage("Parking", "The north lot is closed.");
        journey.tabTo("Check for new messages");
        // The press happens inside fetchAfter(), so that the new message is there before Tab looks
        // for it.
        journey.fetchAfter([&] { journey.press(Qt::Key_Space); });

        journey.tabTo("Parking");
        journey.press(Qt::Key_Return);
        journey.see("The north lot is closed.");
        // The screen that came has the focus, so that a screen reader says which it is; back home,
        // the row that opened it has it again.
        QCOMPARE(journey.focused(), "Message");
        journey.press(Qt::Key_Escape);
        QCOMPARE(journey.focused(), "Parking");

        journey.tabTo("Edit");
        journey.press(Qt::Key_Space);
        QCOMPARE(journey.focused(), "Cancel");
        journey.tabTo("Delete");
        journey.screenshot("inbox-focus");
        journey.press(Qt::Key_Space);
        journey.tabTo("Yes");
        journey.press(Qt::Key_Space);
        QVERIFY(!journey.sees("Parking"));
        journey.tabTo("Cancel");
        journey.press(Qt::Key_Space);

        // Here the message is opened first and deleted from its own screen, where Edit is not
        // needed.
        for (const char* name : {FLU_SHOTS, "Delete", "Yes"}) {
            journey.tabTo(name);
            journey.press(Qt::Key_Return);
        }
        QCOMPARE(rows(journey), QStringList({WELCOME, ENROLLMENT, PRESCRIPTIONS}));
    }

    void aDeletionByKeyboardHandsTheFocusToANeighbour()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        const QStringList titles = rows(journey);
        // Begins by checking where the focus is, so each call also proves that the deletion before
        // it handed the focus to another row's icon. The focus ring has to show as well, unlike
        // after a deletion by taps.
        const auto deleteFocused = [&] {
            QCOMPARE(journey.focused(), "Delete");
            QVERIFY(journey.showsFocus());
            journey.press(Qt::Key_Space);
            journey.tabTo("Yes");
            journey.press(Qt::Key_Space);
        };

        journey.tap("Edit");
        journey.tabTo("Delete");
        deleteFocused();
        deleteFocused();
        // Two deletions from the top leave the third and fourth titles: the focus went to the
        // following row each time.
        QCOMPARE(rows(journey), titles.mid(2));

        // From the last row's icon, past the next row's title, to the one before it.
        journey.press(Qt::Key_Tab);
        journey.press(Qt::Key_Tab);
        deleteFocused();
        // The row deleted was the last, with none after it, so the focus must have gone to the row
        // before.
        QCOMPARE(rows(journey), titles.mid(2, 1));
        deleteFocused();
        QCOMPARE(rows(journey), QStringList());
    }

    void aLongInboxMakesOnlyTheRowsInSightAndKeepsItsPlace()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // With so many messages, a list that made all its rows at once would show up in the count
        // of names below.
        addNotices(journey, 10'000);
        const qsizetype before = fetches(journey);
        journey.drag({300, 850}, {300, 300});
        // Gives the list time to glide to a stop, so that the positions measured next stay put.
        journey.wait(5s);
        const QStringList scrolled = rows(journey);
        QVERIFY2(scrolled.size() < 30 && !scrolled.contains(WELCOME),
                 qPrintable(scrolled.join(", ")));
        // In the middle of a long list a swipe only scrolls; it must not fetch.
        QCOMPARE(fetches(journey), before);

        // Taken from the middle of the rows that exist, since those at either end may lie at or
        // past the edge.
        const QString middle = scrolled[scrolled.size() / 2];
        const QPoint place = Journey::centerOf(*journey.find(middle)).toPoint();
        journey.tap(middle);
        journey.tap("Back");
        QCOMPARE(Journey::centerOf(*journey.find(middle)).toPoint(), place);

        // The row right below the middle one: removing it must close the gap from below and leave
        // the middle row in place.
        const QString next = scrolled[scrolled.size() / 2 + 1];
        journey.tap("Edit");
        tapDeleteOf(journey, next);
        journey.tap("Yes");
        QVERIFY(!journey.sees(next));
        QCOMPARE(Journey::centerOf(*journey.find(middle)).toPoint(), place);

        // Rows that come back into sight are made last, and must still be read first.
        journey.drag({300, 400}, {300, 600});
        journey.wait(5s);
        QVERIFY(std::ranges::is_sorted(rows(journey), {}, [&](const QString& title) {
            return Journey::centerOf(*journey.find(title)).y();
        }));
    }

    void showsADateAsWrittenInAnyTimeZone()
    {
        // 23:30 UTC on 5 July is 05:00 on 6 July in Kolkata, so a date converted to local time
        // would read July 06. The zone is declared before the journey and therefore outlasts it.
        const support::ScopedTimeZone zone(support::ScopedTimeZone::KOLKATA);
        Journey journey(SampleEmployees::NASHVILLE);
        addNotices(journey, 1);
        QCOMPARE(journey.description("Notice 1"), "July 05 2012, Unread");
        journey.tap("Notice 1");
        journey.see("July 05 2012");
    }

    void aLongBodyScrollsAndOpensOnlySafeLinks()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // Eighty lines put the two links far down, past the end of the window.
        addNotices(journey, 1,
                   QString("A line of news.<br>").repeated(80)
                       + "<a href='file:///etc/passwd'>Details</a> "
                         "<a href='tel:800-555-0142'>Call us</a>");
        journey.tap("Notice 1");
        journey.tap("Details");
        journey.tap("Call us");
        // Both links were tapped, but only the telephone link is passed on; the one to a file must
        // open nothing.
        QCOMPARE(journey.openedAddresses(), QStringList{"tel:800-555-0142"});
        journey.tap("Delete");
        journey.see(QUESTION);
    }

    void drawsNoFramesAtRest()
    {
        Journey journey(SampleEmployees::NASHVILLE);
        // The fetch sets the screen in motion first; a second later nothing may still be
        // animating, not even out of sight.
        journey.fetchAfter([&] { journey.tap("Check for new messages"); });
        journey.wait(1s);
        QVERIFY(!journey.isAnimating());
    }
};

OSTREL_TEST(InboxJourneyTest)
#include "InboxJourneyTest.moc"

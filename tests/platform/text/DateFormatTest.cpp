/*
 * Pins down how dates are written by a pattern, read from loose text or by a pattern, and built
 * from fields that may overflow. Where a result depends on the local zone's rules, the test holds
 * a ScopedTimeZone from its first line on. The reading table compares ISO texts, in which an empty
 * text stands for an invalid date and a missing offset for local time.
 */
#include "platform/text/DateFormat.h"

#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestRegistry.h"

using namespace platform;
using support::ScopedTimeZone;

class DateFormatTest : public QObject {
    Q_OBJECT

private slots:
    void writesByPattern()
    {
        const ScopedTimeZone zone(ScopedTimeZone::CHICAGO);
        const QDateTime date({2012, 7, 5}, {0, 3, 7});

        QCOMPARE(formatDate(date, "EEEE EEE, MMMM MMM MM M/DD D/YYYY YY"),
                 "Thursday Thu, July Jul 07 7/05 5/2012 12");
        // Midnight tells the hour counts apart: H runs from 1 to 24, JJ from 00 to 23 and L from 1
        // to 12.
        QCOMPARE(formatDate(date, "H JJ L:NN:SS A"), "24 00 12:03:07 AM");
        QCOMPARE(defaultDateText(date), "Thu Jul 5 00:03:07 GMT-0500 2012");
        // 19,800 seconds are 5:30 hours, so 05:03:07 UTC reads 10:33:07.
        QCOMPARE(defaultDateText(date.toOffsetFromUtc(19'800)), "Thu Jul 5 10:33:07 GMT+0530 2012");
        QCOMPARE(utcDateText(date), "Thu Jul 5 05:03:07 2012 UTC");
        QCOMPARE(formatDate({}, "YYYY"), "");
    }

    void readsLeniently_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::newRow("Wed Jul 25 11:23:48 GMT-0500 2012") << "2012-07-25T11:23:48.000-05:00";
        QTest::newRow("Thu Jul 5 10:33:07 GMT+0530 2012") << "2012-07-05T10:33:07.000+05:30";
        QTest::newRow("Thu Jul  5 10:33:07 GMT+0530 2012") << "2012-07-05T10:33:07.000+05:30";
        QTest::newRow("Thu Feb 30 10:33:07 GMT+0530 2012") << "";
        QTest::newRow("123 Jul 5 10:33:07 GMT+0530 2012") << "";
        QTest::newRow("Thu Jul 005 10:33:07 GMT+0530 2012") << "";
        // The first month name counts, even in the place of a weekday.
        QTest::newRow("Dec Jul 5 10:33:07 GMT+0530 2012") << "2012-12-05T10:33:07.000+05:30";
        QTest::newRow("Wed Jul 25 16:23:48 2012 UTC") << "2012-07-25T16:23:48.000Z";
        QTest::newRow("July 25, 2012") << "2012-07-25T00:00:00.000";
        QTest::newRow("25 July 2012 11.23") << "2012-07-25T11:23:00.000";
        // Hour 24 is read as hour 0 of the same day, not of the next.
        QTest::newRow("25 July 2012 24.05") << "2012-07-25T00:05:00.000";
        QTest::newRow("07/25/12 12:23 am") << "2012-07-25T00:23:00.000";
        QTest::newRow("07/25/1999 11:23 PM") << "1999-07-25T23:23:00.000";
        QTest::newRow("07.25.2012") << "2012-07-25T00:00:00.000";
        QTest::newRow("2012-07-25T11:23:48.5Z") << "2012-07-25T11:23:48.500Z";
        QTest::newRow("2012-07-25T11:23:48.0000000+08:00") << "2012-07-25T11:23:48.000+08:00";
        // Chicago's clocks jump from 2:00 to 3:00 on this day. The written hour is kept with the
        // offset from before the jump, which is the same instant as 03:30-05:00.
        QTest::newRow("03/11/2012 02:30") << "2012-03-11T02:30:00.000-06:00";
        QTest::newRow("02/30/2012") << "";
        QTest::newRow("July 25, 2012 11:61") << "";
        QTest::newRow("July 2012") << "";
        QTest::newRow("Invalid Date") << "";
    }

    void readsLeniently()
    {
        const ScopedTimeZone zone(ScopedTimeZone::CHICAGO);
        // The row's name doubles as the text to read.
        QTEST(parseDate(QTest::currentDataTag()).toString(Qt::ISODateWithMs), "fields");
    }

    void readsOnlyWhatFitsAPattern()
    {
        // No zone is set because both sides use the local one, whichever it is.
        const QDateTime day = QDate(2012, 7, 5).startOfDay();
        QCOMPARE(parseDateByPattern("7/5/2012", "MM/DD/YYYY"), day);
        QCOMPARE(parseDateByPattern("20120705", "YYYYMMDD"), day);
        QCOMPARE(parseDateByPattern("120705", "YYMMDD"), day);
        for (const char* text : {"", "7/5", "13/5/2012", "7/5/20123", "July 5 2012"})
            QVERIFY2(!parseDateByPattern(text, "MM/DD/YYYY").isValid(), text);
    }

    void rollsFieldsOver()
    {
        const ScopedTimeZone zone(ScopedTimeZone::CHICAGO);
        // Months count from 0, so -1 is December 2011, and day 0 is the day before its first.
        QCOMPARE(dateFromFields(2012, -1, 0), QDateTime({2011, 11, 30}, {0, 0}));
        // Month 13 is February 2013, whose day 29 rolls over to 1 March; one millisecond less ends
        // 28 February.
        QCOMPARE(dateFromFields(2012, 13, 29, 0, 0, 0, -1),
                 QDateTime({2013, 2, 28}, {23, 59, 59, 999}));
        QCOMPARE(dateFromFields(2012, 2, 11, 2, 30).time(), QTime(3, 30));
        QVERIFY(!dateFromFields(INT_MAX, INT_MAX, 1).isValid());
    }

    void readsADayWhoseMidnightIsSkipped()
    {
        const ScopedTimeZone zone(ScopedTimeZone::SAO_PAULO);
        // Clocks in this zone went from 0:00 to 1:00 on that day, so only the date is compared;
        // falling back to 23:00 would give the 20th.
        QCOMPARE(parseDate("10/21/2012").date(), QDate(2012, 10, 21));
        QCOMPARE(dateFromFields(2012, 9, 21).date(), QDate(2012, 10, 21));
    }
};

OSTREL_TEST(DateFormatTest)
#include "DateFormatTest.moc"

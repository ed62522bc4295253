/*
 * Checks reading, writing and comparing of dates, mostly in local time. `ScopedTimeZone` fixes the
 * zone where a result depends on it, and the clock of `TestDevices` fixes the current time.
 * Out-of-range fields roll over into the next or previous unit instead of being refused, which
 * explains many of the expected values. Message times keep their written fields, whatever zone
 * they name.
 */
#include "kit/util/DateUtils.h"

#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestRegistry.h"

using kit::DateUtils;
using support::ScopedTimeZone;

namespace {

// Builds a date in the current local zone, at midnight unless a time is given, so a test has to
// set its zone before calling it.
QDateTime local(int year, int month, int day, QTime time = {0, 0})
{
    return {QDate(year, month, day), time};
}

} // namespace

class DateUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void readsMessageTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields");
        QTest::newRow("whole") << "2012-07-25 11:23:48.007"
                               << "2012-07-25T11:23:48.007";
        // Digits beyond the milliseconds are cut off, and the zone is ignored rather than
        // converted.
        QTest::newRow("long fraction, zone") << "2012-07-25T11:23:48.0071234+08:00"
                                             << "2012-07-25T11:23:48.007";
        // The digits are a decimal fraction: .5 is 500 ms and .05 is 50 ms, not 5.
        QTest::newRow("tenths") << "2012-07-25 11:23:48.5"
                                << "2012-07-25T11:23:48.500";
        QTest::newRow("hundredths, zone") << "2012-07-25 11:23:48.05Z"
                                          << "2012-07-25T11:23:48.050";
        QTest::newRow("day only") << "2012-07-25"
                                  << "2012-07-25T00:00:00.000";
        // All fields count as 0: year 0 stands for 1900, month 0 is the December before it, and
        // day 0 is the last day of the month before that, 30 November 1899.
        QTest::newRow("empty") << ""
                               << "1899-11-30T00:00:00.000";
        // February 2012 has 29 days, so the 30th is 1 March, and hour 25 adds a day and leaves 1
        // o'clock.
        QTest::newRow("rolls over") << "2012-02-30 25:00:00.000"
                                    << "2012-03-02T01:00:00.000";
        // An unreadable month counts as 0, which is December of the year before.
        QTest::newRow("letters as month") << "2012-xx-25"
                                          << "2011-12-25T00:00:00.000";
        // Unreadable hours make the date invalid, and an invalid `QDateTime` is written as an
        // empty text.
        QTest::newRow("letters as hours") << "2012-07-25 xx:23:48.007"
                                          << "";
    }

    void readsMessageTime()
    {
        QFETCH(QString, text);
        const ScopedTimeZone zone(ScopedTimeZone::CHICAGO);
        QTEST(DateUtils::fromDotNetDateTimeString(text).toString(Qt::ISODateWithMs), "fields");
    }

    void messageTimeKeepsItsFieldsInEveryZone()
    {
        for (const char* name : {ScopedTimeZone::CHICAGO, ScopedTimeZone::LONDON,
                                 ScopedTimeZone::SAO_PAULO, ScopedTimeZone::KOLKATA}) {
            const ScopedTimeZone zone(name);
            // Times that the clock change skips are the hard case: 02:30 on 11 March in Chicago,
            // 01:30 on 25 March in London and midnight on 21 October in São Paulo. 01:30 on 4
            // November comes twice in Chicago. The same text has to come back each time.
            for (const char* text :
                 {"2012-03-05 09:07:03.045", "2012-03-11 02:30:00.000", "2012-03-25 01:30:00.000",
                  "2012-10-21 00:00:00.000", "2012-11-04 01:30:00.000"}) {
                QCOMPARE(
                    DateUtils::toDotNetDateTimeString(DateUtils::fromDotNetDateTimeString(text)),
                    text);
            }
        }
    }

    void writesAndReadsDisplayTexts()
    {
        const ScopedTimeZone zone(ScopedTimeZone::KOLKATA);
        const QDateTime date = local(2012, 7, 5, {0, 3, 7});

        // The default format counts the hours from 1 to 24, so three past midnight is 24.03.
        QCOMPARE(DateUtils::formatDateToString(date), "05 July 2012 24.03");
        QCOMPARE(DateUtils::formatDateToString("7/5/2012", "MMMM DD YYYY"), "July 05 2012");
        for (const QVariant& unreadable : QVariantList{{}, "", 0, false, "soon"})
            QCOMPARE(DateUtils::formatDateToString(unreadable), "");

        // The day is taken as written. Converted from GMT-0500 to Kolkata it would be 6 July.
        QCOMPARE(DateUtils::getDateFromString("Thu Jul 5 23:03:07 GMT-0500 2012"),
                 local(2012, 7, 5));
        QVERIFY(!DateUtils::getDateFromString("soon").isValid());
        QCOMPARE(DateUtils::formatStringToDate("05.07.2012", "DD.MM.YYYY"), local(2012, 7, 5));

        // Kolkata is 5:30 ahead of UTC, so 00:03:07 on 5 July is 18:33:07 on the 4th.
        QCOMPARE(DateUtils::getHTMLFormattedUTCString(date), "Wed, 4 Jul 2012 18:33:07 GMT");
        QCOMPARE(DateUtils::getHTMLFormattedUTCString({}), "");
        // The time of day is dropped and the offset is +08:00 even though the local zone is
        // another.
        QCOMPARE(DateUtils::toBVISOStringDate(date), "2012-07-05T00:00:00.0000000+08:00");
        QCOMPARE(DateUtils::fromBVISOStringDate("2012-07-05T23:00:00-11:00"), local(2012, 7, 5));
        QVERIFY(!DateUtils::fromBVISOStringDate({}).isValid());
    }

    void makesDatesFromLooseInput()
    {
        const support::TestDevices devices;
        devices.clock->setNow(local(2012, 1, 31, {8, 0}));

        // Year 99 is 1999, month -1 the December before, and day 0 the last day of November 1998.
        QCOMPARE(DateUtils::newDate(99, -1, 0), local(1998, 11, 30));
        QCOMPARE(DateUtils::newDate("on 2012-07-05T10:00"), local(2012, 7, 5));
        QCOMPARE(DateUtils::newDate("7/5/2012"), local(2012, 7, 5));
        QCOMPARE(DateUtils::newDate("July 5, 2012 10:30"), local(2012, 7, 5, {10, 30}));
        // A single number is milliseconds since 1970, except that 0 counts as no input and gives
        // the current time.
        QCOMPARE(DateUtils::newDate(1000).toMSecsSinceEpoch(), 1000);
        QCOMPARE(DateUtils::newDate(0), local(2012, 1, 31, {8, 0}));
        QVERIFY(!DateUtils::newDate(1e300).isValid());

        // One month after 31 January is 31 February, which rolls over to 2 March in a leap year.
        // The time of the clock, 8:00, is dropped.
        QCOMPARE(DateUtils::getDateGivenMonths(1), local(2012, 3, 2));
        QCOMPARE(DateUtils::getDateGivenYears(1, local(2012, 2, 29)), local(2013, 3, 1));
    }

    void measuresDifferences()
    {
        const ScopedTimeZone zone(ScopedTimeZone::KOLKATA);
        const QDateTime start = local(2012, 3, 10);

        // Differences round down, not towards zero: -0.5 minutes gives -1, and 7199 seconds, just
        // under two hours, give 1.
        QCOMPARE(DateUtils::getMinutesFromDates(start.addSecs(-30), start), -1);
        QCOMPARE(DateUtils::getHoursFromDates(start.addSecs(7199), start), 1);
        QCOMPARE(DateUtils::getYearsFromDates(local(2014, 3, 11), start), 2);
        QVERIFY(qIsNaN(DateUtils::getSecondsFromDates({}, start)));

        // A month counts once its day is reached: 5 March falls short of the 10th.
        QCOMPARE(DateUtils::getMonthsFromDates(local(2013, 3, 5), start), 11);
        QCOMPARE(DateUtils::getMonthsFromDates(local(2013, 3, 10), start), 12);
        // Counts the calendar months touched, both ends included and days ignored: March alone is
        // 1, March to January is 11. An end before the start gives 0.
        QCOMPARE(DateUtils::getTotalMonthsFromDates(start, local(2012, 3, 1)), 1);
        QCOMPARE(DateUtils::getTotalMonthsFromDates(start, local(2013, 1, 1)), 11);
        QCOMPARE(DateUtils::getTotalMonthsFromDates(start, local(2011, 1, 1)), 0);
        QCOMPARE(DateUtils::getTotalMonthsFromDates({}, start), 0);
        QCOMPARE(DateUtils::daysDifference(start, start), 1);

        // September 2009 to March 2012 is 30 months, or 2.5 years.
        QCOMPARE(DateUtils::yearDifference(local(2009, 9, 10), start, 1), 2.5);
        QCOMPARE(DateUtils::yearDifference(local(2009, 9, 10), start, 1, "nearest", false), -2.5);
        // 375 months from December 1980 to March 2012, divided by 12, are 31.25, although the last
        // month is not complete.
        QCOMPARE(DateUtils::getAgeInYearsGivenDOB(local(1980, 12, 31), start, 2), 31.25);

        QVERIFY(DateUtils::isDateAGreaterThanDateB(start.addMSecs(1), start));
        QVERIFY(!DateUtils::isDateALessThanDateB(start, start));
    }

    void wordsTimePeriods()
    {
        QCOMPARE(DateUtils::formatTimePeriod(2.5), "2 years and 6 months");
        QCOMPARE(DateUtils::formatTimePeriod(1), "1 year");
        // 0.99 years are 11.88 months, rounded to 12, which must carry into the years instead of
        // reading "1 year and 12 months".
        QCOMPARE(DateUtils::formatTimePeriod(1.99), "2 years");
        QCOMPARE(DateUtils::formatTimePeriod(0.08), "0 years and 1 month");
    }
};

OSTREL_TEST(DateUtilsTest)
#include "DateUtilsTest.moc"

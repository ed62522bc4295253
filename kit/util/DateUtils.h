#pragma once

#include "platform/text/NumberFormat.h"

#include <QDateTime>
#include <QtNumeric>

namespace kit {

/// Operations on dates. An invalid date stands for none, and a difference from one is not-a-number.
///
/// Calendar fields are read as the date holds them, and dates are made in the device's zone. Fields
/// that are out of range roll over, and a year from 0 to 99 counts from 1900.
struct DateUtils {
    static constexpr auto DEFAULT_DATE_FORMAT = "DD MMMM YYYY H.NN";
    static constexpr int millisecondsPerMinute = 60'000;
    static constexpr int millisecondsPerHour = 3'600'000;
    static constexpr int millisecondsPerDay = 86'400'000;

    /// The message time text, "2012-07-25 11:23:48.007"; "" for an invalid date.
    static QString toDotNetDateTimeString(const QDateTime& date);
    /// Reads that text by its positions. The date keeps the fields as written, even where daylight
    /// saving skips them: it then has the fixed offset from before the change.
    static QDateTime fromDotNetDateTimeString(const QString& text);
    static QString zeroPad(int number, int width);

    /// Writes a date, or a text that reads as one, by a pattern of platform::formatDate.
    static QString formatDateToString(const QVariant& value,
                                      const QString& pattern = DEFAULT_DATE_FORMAT);
    /// Midnight of the day that a date text names.
    static QDateTime getDateFromString(const QString& text, const QString& pattern = "MM/DD/YYYY");
    /// Reads only a text that fits the pattern.
    static QDateTime formatStringToDate(const QString& text,
                                        const QString& pattern = DEFAULT_DATE_FORMAT);

    /// "Thu, 5 Jul 2012 09:03:07 GMT"
    static QString getHTMLFormattedUTCString(const QDateTime& date);

    /// The day as "2012-07-25", followed by the suffix. Reading it back gives midnight.
    static QString toBVISOStringDate(const QDateTime& date,
                                     const QString& suffix = "T00:00:00.0000000+08:00");
    static QDateTime fromBVISOStringDate(const QString& text);

    /// A date from a year with month (from 0) and day, from a text, or from milliseconds since the
    /// epoch. Any other value gives the current time.
    static QDateTime newDate(const QVariant& value, double month = qQNaN(), double day = qQNaN());

    /// Each gives `a` minus `b`, rounded down.
    static double getSecondsFromDates(const QDateTime& a, const QDateTime& b);
    static double getMinutesFromDates(const QDateTime& a, const QDateTime& b);
    static double getHoursFromDates(const QDateTime& a, const QDateTime& b);
    static double getDaysFromDates(const QDateTime& a, const QDateTime& b);
    static double getMonthsFromDates(const QDateTime& a, const QDateTime& b);
    static double getYearsFromDates(const QDateTime& a, const QDateTime& b);

    /// Calendar months, with the first and the last both counted.
    static int getTotalMonthsFromDates(const QDateTime& start, const QDateTime& end);
    /// Days from `b` to `a`, with both ends counted.
    static int daysDifference(const QDateTime& a, const QDateTime& b);
    static double yearDifference(const QDateTime& a, const QDateTime& b, int precision = 0,
                                 const QString& rounding = platform::NumberFormat::ROUND_NEAREST,
                                 bool absolute = true);
    /// Counts by years and months, whatever the days.
    static double
    getAgeInYearsGivenDOB(const QDateTime& birth, const QDateTime& on = now(), int precision = 0,
                          const QString& rounding = platform::NumberFormat::ROUND_NEAREST);

    static QDateTime getDateGivenMonths(int months, const QDateTime& from = now());
    static QDateTime getDateGivenYears(int years, const QDateTime& from = now());

    /// "2 years and 6 months"
    static QString formatTimePeriod(double years);

    static bool isDateAGreaterThanDateB(const QDateTime& a, const QDateTime& b);
    static bool isDateALessThanDateB(const QDateTime& a, const QDateTime& b);

private:
    static QDateTime now();
};

} // namespace kit

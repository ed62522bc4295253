/*
 * Reads and writes dates in several text forms, shifts them, and measures the time between them.
 * Differences rest on one of two measures: elapsed milliseconds, which also underlie days and
 * years, or calendar months, which look at year and month alone. The two can disagree, so a method
 * must not be moved from one to the other lightly. Dates that cannot be read are passed on as
 * invalid QDateTimes.
 */
#include "kit/util/DateUtils.h"

#include "kit/util/NumberUtils.h"
#include "kit/util/StringUtil.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/text/Conversions.h"
#include "platform/text/DateFormat.h"

#include <QRegularExpression>

#include <cmath>

namespace kit {

namespace {

constexpr int MONTHS_PER_YEAR = 12;
constexpr double DAYS_PER_YEAR = 365.25;

int fullYear(int year)
{
    // Years of up to two digits belong to the 1900s: 85 becomes 1985, while 100 stays 100.
    return year >= 0 && year <= 99 ? year + 1900 : year;
}

/// Months count from 1.
QDateTime midnight(int year, int month, int day)
{
    // dateFromFields() counts months from 0, hence the subtraction. It is done in doubles, so the
    // lowest int cannot overflow.
    return platform::dateFromFields(fullYear(year), platform::toInt32(month - 1.0), day);
}

QDateTime shifted(const QDateTime& from, double years, double months)
{
    if (!from.isValid())
        return {};
    const QDate day = from.date();
    // The time of day is dropped and the day of the month is kept. Sums are not brought into range
    // here: November plus 3 passes on month 14, which dateFromFields() has to resolve. Adding in
    // doubles avoids an int overflow.
    return midnight(platform::toInt32(day.year() + years), platform::toInt32(day.month() + months),
                    day.day());
}

/// The milliseconds of up to three decimals of a second, which a zone may follow.
double millisecondsOf(const QString& decimals)
{
    static const QRegularExpression fraction(R"(^\s*([0-9]+)\s*([Z+-].*)?$)");
    const auto match = fraction.match(decimals);
    // Decimals count from the left, so they are filled up on the right: "5" means 500 and "12+"
    // means 120. A text of another form is converted as it stands.
    return platform::toNumber(match.hasMatch() ? match.captured(1).leftJustified(3, '0')
                                               : decimals);
}

double millisecondsBetween(const QDateTime& a, const QDateTime& b)
{
    return platform::toNumber(a) - platform::toNumber(b);
}

double calendarMonthsBetween(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return qQNaN();
    // Days play no part: 31 January to 1 February counts as 1, and 1 to 31 January as 0. The cast
    // makes the whole calculation run in doubles.
    return (double(a.date().year()) - b.date().year()) * MONTHS_PER_YEAR + a.date().month()
        - b.date().month();
}

QString counted(double count, const QString& unit)
{
    return platform::numberText(count) + ' ' + StringUtil::setSingularity(unit, count == 1);
}

} // namespace

QString DateUtils::toDotNetDateTimeString(const QDateTime& date)
{
    if (!date.isValid())
        return "";
    // The pattern ends with the seconds, so the milliseconds are appended, with 7 written as 007.
    return platform::formatDate(date, "YYYY-MM-DD JJ:NN:SS.") + zeroPad(date.time().msec(), 3);
}

QDateTime DateUtils::fromDotNetDateTimeString(const QString& text)
{
    // Lowered by whole() when a number is not finite. It is looked at only after all fields are
    // read, and then the date built from them is discarded.
    bool isReadable = true;
    const auto whole = [&isReadable](double number) {
        isReadable = isReadable && std::isfinite(number);
        return platform::toInt32(number);
    };
    // Fields are cut out at fixed positions and the characters between them are not examined, so a
    // T may stand before the hour as well as a space.
    const auto field = [&](int position, int length) {
        return whole(platform::toNumber(text.mid(position, length)));
    };
    // UTC has no clock changes, so no hour read here can fall into a gap before the date and time
    // go to dateWithFields().
    const QDateTime fields = platform::dateFromFields(
        fullYear(field(0, 4)), platform::toInteger(text.mid(5, 2)) - 1, field(8, 2), field(11, 2),
        field(14, 2), field(17, 2), whole(millisecondsOf(text.mid(20, 3))), Qt::UTC);
    return isReadable ? platform::dateWithFields(fields.date(), fields.time()) : QDateTime();
}

QString DateUtils::zeroPad(int number, int width)
{
    // A number wider than the width is not cut: 1234 at width 3 stays 1234.
    return QString::number(number).rightJustified(width, '0');
}

QString DateUtils::formatDateToString(const QVariant& value, const QString& pattern)
{
    // Texts go through the platform's parser, other values through QVariant's own conversion,
    // which gives an invalid date where there is none.
    return platform::formatDate(platform::isText(value) ? platform::parseDate(value.toString())
                                                        : value.toDateTime(),
                                pattern);
}

QDateTime DateUtils::getDateFromString(const QString& text, const QString& pattern)
{
    // The text is rewritten by the pattern and then read again, so what the pattern leaves out is
    // lost, and its output must be something that parseDate() can read.
    return platform::parseDate(formatDateToString(text, pattern)).date().startOfDay();
}

QDateTime DateUtils::formatStringToDate(const QString& text, const QString& pattern)
{
    return platform::parseDateByPattern(text, pattern);
}

QString DateUtils::getHTMLFormattedUTCString(const QDateTime& date)
{
    // The conversion has to come first, because the "GMT" is fixed text and says nothing about the
    // date it follows.
    return date.isValid() ? platform::formatDate(date.toUTC(), "EEE, D MMM YYYY JJ:NN:SS") + " GMT"
                          : "";
}

QString DateUtils::toBVISOStringDate(const QDateTime& date, const QString& suffix)
{
    return date.isValid() ? platform::formatDate(date, "YYYY-MM-DD") + suffix : "";
}

QDateTime DateUtils::fromBVISOStringDate(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The part from the T on is ignored. value() gives an empty text for a missing field, where an
    // index would fail.
    const QStringList parts = text.section('T', 0, 0).split('-');
    return midnight(platform::toInteger(parts.value(0)), platform::toInteger(parts.value(1)),
                    platform::toInteger(parts.value(2)));
}

QDateTime DateUtils::newDate(const QVariant& value, double month, double day)
{
    // A day that is not NaN selects the form with year, month and day. Without one the month is
    // ignored, and the value alone decides.
    if (!std::isnan(day)) {
        const double year = platform::toNumber(value);
        // A NaN or an infinity in any of the three carries over into the sum, so one test covers
        // them all.
        if (!std::isfinite(year + month + day))
            return {};
        // The month arrives counted from 0 and midnight() counts from 1, hence the + 1: 0 is
        // January.
        return midnight(platform::toInt32(year), platform::toInt32(std::trunc(month) + 1),
                        platform::toInt32(day));
    }

    if (platform::isText(value)) {
        static const QRegularExpression forms[] = {
            QRegularExpression("(?<year>[0-9]{4})-(?<month>[0-9]{2})-(?<day>[0-9]{2})"),
            QRegularExpression("(?<month>[0-9]{1,2})/(?<day>[0-9]{1,2})/(?<year>[0-9]{4})"),
        };
        // The patterns are not anchored, so a date within a longer text is found too. The form
        // with the year in front is tried first.
        for (const QRegularExpression& form : forms) {
            if (const auto match = form.match(value.toString()); match.hasMatch()) {
                return midnight(match.captured("year").toInt(), match.captured("month").toInt(),
                                match.captured("day").toInt());
            }
        }
        return platform::parseDate(value.toString()).toLocalTime();
    }

    // Comes before the conversion to a number, so a falsy value means the present moment.
    if (!platform::isTruthy(value))
        return now();
    constexpr double TIME_LIMIT = 1e8 * millisecondsPerDay;
    const double time = platform::toNumber(value);
    // A NaN fails this comparison as well, so neither it nor a number too large for qint64 reaches
    // the cast, which would be undefined for them.
    return std::abs(time) <= TIME_LIMIT ? QDateTime::fromMSecsSinceEpoch(qint64(time))
                                        : QDateTime();
}

double DateUtils::getSecondsFromDates(const QDateTime& a, const QDateTime& b)
{
    // floor() goes to the lower number and not towards zero: if a lies half a second before b, the
    // result is -1. The same holds for minutes, hours and days.
    return std::floor(millisecondsBetween(a, b) / 1000);
}

double DateUtils::getMinutesFromDates(const QDateTime& a, const QDateTime& b)
{
    return std::floor(millisecondsBetween(a, b) / millisecondsPerMinute);
}

double DateUtils::getHoursFromDates(const QDateTime& a, const QDateTime& b)
{
    return std::floor(millisecondsBetween(a, b) / millisecondsPerHour);
}

double DateUtils::getDaysFromDates(const QDateTime& a, const QDateTime& b)
{
    // Counts spans of 24 hours and not calendar days: from 23:00 to 01:00 the next night gives 0.
    return std::floor(millisecondsBetween(a, b) / millisecondsPerDay);
}

double DateUtils::getMonthsFromDates(const QDateTime& a, const QDateTime& b)
{
    // Takes off a last month that is not complete. From 31 January to 28 February the calendar
    // gives 1, but 28 is below 31, so the result is 0.
    return calendarMonthsBetween(a, b) - (a.date().day() < b.date().day() ? 1 : 0);
}

double DateUtils::getYearsFromDates(const QDateTime& a, const QDateTime& b)
{
    // Measured against the mean year: 366 days give 1, while 365 days come to 0.999 and give 0.
    return std::floor(getDaysFromDates(a, b) / DAYS_PER_YEAR);
}

int DateUtils::getTotalMonthsFromDates(const QDateTime& start, const QDateTime& end)
{
    if (end.date().year() < start.date().year())
        return 0;
    // Counts the months touched, both ends included: January to March of one year gives 3, and two
    // days in the same month give 1.
    return platform::toInt32(calendarMonthsBetween(end, start) + 1);
}

int DateUtils::daysDifference(const QDateTime& a, const QDateTime& b)
{
    // Both end days count: equal dates give 1, and an a three days after b gives 4. Rounding
    // absorbs the hour that a clock change adds or takes.
    return platform::toInt32(
        platform::roundHalfUp(millisecondsBetween(a, b) / millisecondsPerDay + 1));
}

double DateUtils::yearDifference(const QDateTime& a, const QDateTime& b, int precision,
                                 const QString& rounding, bool absolute)
{
    const double years = getDaysFromDates(a, b) / DAYS_PER_YEAR;
    // The sign is removed before the rounding, so the rounding mode then sees no negative number.
    return NumberUtils::roundToNearestPrecision(absolute ? std::abs(years) : years, precision,
                                                rounding);
}

double DateUtils::getAgeInYearsGivenDOB(const QDateTime& birth, const QDateTime& on, int precision,
                                        const QString& rounding)
{
    // Uses calendar months, so the days of the two dates do not matter: 18 months give 1.5 before
    // the rounding.
    return NumberUtils::roundToNearestPrecision(calendarMonthsBetween(on, birth) / MONTHS_PER_YEAR,
                                                precision, rounding);
}

QDateTime DateUtils::getDateGivenMonths(int months, const QDateTime& from)
{
    return shifted(from, 0, months);
}

QDateTime DateUtils::getDateGivenYears(int years, const QDateTime& from)
{
    return shifted(from, years, 0);
}

QString DateUtils::formatTimePeriod(double years)
{
    double wholeYears = std::floor(years);
    double months = platform::roundHalfUp((years - wholeYears) * MONTHS_PER_YEAR);
    // Rounding can fill up the year: 2.99 leaves 0.99 * 12 = 11.88, which rounds to 12, and the
    // result is 3 years with no months.
    if (months == MONTHS_PER_YEAR) {
        ++wholeYears;
        months = 0;
    }
    const QString text = counted(wholeYears, "year");
    // Years are written even when they are 0, months only when there are some.
    return months > 0 ? text + " and " + counted(months, "month") : text;
}

bool DateUtils::isDateAGreaterThanDateB(const QDateTime& a, const QDateTime& b)
{
    // Should the difference be NaN, this and isDateALessThanDateB() are both false, so one being
    // false does not prove the other.
    return millisecondsBetween(a, b) > 0;
}

bool DateUtils::isDateALessThanDateB(const QDateTime& a, const QDateTime& b)
{
    return millisecondsBetween(a, b) < 0;
}

QDateTime DateUtils::now()
{
    return platform::runtime().clock().now();
}

} // namespace kit

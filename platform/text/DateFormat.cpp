/*
 * Writes dates as English texts by letter patterns and reads such texts back. Reading first tries
 * the exact form that defaultDateText() writes, then a lenient way in which helpers cut the zone,
 * the time and the month name out of a working copy, in that order, and take the day from the
 * digits left over. Local fields pass through dateWithFields(), which copes with an hour that
 * daylight saving skips.
 */
#include "platform/text/DateFormat.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr qint64 MILLISECONDS_PER_DAY = 24 * 60 * 60 * 1000;

// Null for a character that is no field letter, which makes formatDate() copy the run as it
// stands. Names come from the C locale, so they are English on any system.
std::optional<QString> fieldText(const QDateTime& date, QChar letter, qsizetype length)
{
    // Fills but never cuts: 5 gives "5" for D and "05" for DD, while 12 stays "12" for both.
    const auto number = [length](int value) {
        return QString::number(value).rightJustified(std::min<qsizetype>(length, 2), '0');
    };
    const auto nameFormat = length > 3 ? QLocale::LongFormat : QLocale::ShortFormat;
    const int hour = date.time().hour();

    switch (letter.unicode()) {
    case 'Y':
        return QString::number(date.date().year())
            .rightJustified(4, '0')
            .right(length > 2 ? -1 : 2);
    case 'M':
        return length > 2 ? QLocale::c().monthName(date.date().month(), nameFormat)
                          : number(date.date().month());
    case 'D':
        return number(date.date().day());
    case 'E':
        return QLocale::c().dayName(date.date().dayOfWeek(), nameFormat);
    case 'H':
        return number(hour == 0 ? 24 : hour);
    case 'J':
        return number(hour);
    case 'L':
        // Maps 0 and 12 to 12, and 13 to (13 + 11) % 12 + 1 = 1.
        return number((hour + 11) % 12 + 1);
    case 'A':
        return hour < 12 ? "AM" : "PM";
    case 'N':
        return number(date.time().minute());
    case 'S':
        return number(date.time().second());
    default:
        return std::nullopt;
    }
}

/// Cuts the first match out of the text and returns it.
QRegularExpressionMatch take(QString& text, const QRegularExpression& pattern)
{
    const auto match = pattern.match(text);
    // The space keeps the digits on either side from running together into one number.
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), ' ');
    return match;
}

std::optional<int> takeUtcOffset(QString& text)
{
    // The last alternative is the empty spot between a digit and a final "+02:00". It needs the
    // colon and the end of the text, so the "-07" in "2012-07-25" is not taken for an offset.
    static const QRegularExpression zone(
        R"((?:GMT|UTC|(?<=[0-9])Z|(?<=[0-9])(?=[+-][0-9]{2}:[0-9]{2}$))(?:([+-])([0-9]{2}):?([0-9]{2}))?)");
    const auto match = take(text, zone);
    if (!match.hasMatch())
        return std::nullopt;
    // A bare GMT, UTC or Z leaves these captures empty, which gives 0, a known offset unlike null.
    const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
    return match.captured(1) == "-" ? -seconds : seconds;
}

// A text without a time gives midnight, since the captures are then empty and read as 0. An hour
// such as 25 gives an invalid QTime, which parseDate() turns down.
QTime takeTime(QString& text)
{
    // The look-behind and look-ahead keep a dotted date from passing as a time: in "07.25.2012"
    // the "07." is refused because "25." follows, and the "25" because a point stands before it.
    static const QRegularExpression time(
        R"((?<![0-9.])([0-9]{1,2})(?::|\.(?![0-9]+\.))([0-9]{2})(?::([0-9]{2})(\.[0-9]+)?)?\s*([AP]M)?)",
        QRegularExpression::CaseInsensitiveOption);
    const auto match = take(text, time);

    int hour = match.captured(1).toInt();
    // 12 AM becomes 0, 12 PM stays 12 and 11 PM becomes 23.
    if (const QString half = match.captured(5).toUpper(); !half.isEmpty())
        hour = hour % 12 + (half == "PM" ? 12 : 0);
    // The fraction is filled or cut to three digits: ".5" gives 500 and ".1234" gives 123
    // milliseconds.
    return {hour == 24 ? 0 : hour, match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).mid(1).leftJustified(3, '0', true).toInt()};
}

/// The month whose short English name this is.
std::optional<int> monthNamed(QStringView name, Qt::CaseSensitivity sensitivity)
{
    for (int month = 1; month <= 12; ++month) {
        if (QLocale::c().monthName(month, QLocale::ShortFormat).compare(name, sensitivity) == 0)
            return month;
    }
    return std::nullopt;
}

std::optional<int> takeMonthName(QString& text)
{
    static const QRegularExpression name(
        R"(\b(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*)",
        QRegularExpression::CaseInsensitiveOption);
    return monthNamed(take(text, name).captured(1), Qt::CaseInsensitive);
}

int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    // Two digits turn at 70: "69" is 2069 and "70" is 1970.
    return digits.size() > 2 ? year : year + (year < 70 ? 2000 : 1900);
}

QDate readDay(QString text)
{
    static const QRegularExpression notDigits("[^0-9]+");
    const std::optional<int> month = takeMonthName(text);
    const QStringList numbers = text.split(notDigits, Qt::SkipEmptyParts);
    // A month name leaves two numbers, the day and the year. Without one there must be three.
    if (numbers.size() != (month ? 2 : 3))
        return {};

    const bool isYearFirst = numbers.first().size() > 2;
    const int year = fullYear(isYearFirst ? numbers.first() : numbers.last());
    // Without the year, the month comes before the day: "07/25/2012" and "2012-07-25" both leave
    // 07 and 25. After a month name only the day is left, so first() and last() are the same item.
    const QStringList rest = numbers.mid(isYearFirst ? 1 : 0, numbers.size() - 1);
    return {year, month.value_or(rest.first().toInt()), rest.last().toInt()};
}

/// A number of `minimum` to `maximum` ASCII digits, and nothing else.
std::optional<int> digitsOf(QStringView text, qsizetype minimum, qsizetype maximum)
{
    if (text.size() < minimum || text.size() > maximum
        || !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toInt();
}

bool isDayName(QStringView text)
{
    for (int day = 1; day <= 7; ++day) {
        if (QLocale::c().dayName(day, QLocale::ShortFormat) == text)
            return true;
    }
    return false;
}

/// The form that defaultDateText() writes, read at once. Other texts go to the lenient reading.
std::optional<QDateTime> readDefaultDateText(QStringView text)
{
    const QList<QStringView> fields = text.split(u' ');
    // The count is tested first so that the indexes are in range, and the length of 8, as in
    // "GMT-0500", lets the slices below succeed.
    if (fields.size() != 6 || !isDayName(fields[0]) || fields[4].size() != 8
        || !fields[4].startsWith(u"GMT") || (fields[4][3] != u'+' && fields[4][3] != u'-'))
        return std::nullopt;

    const auto month = monthNamed(fields[1], Qt::CaseSensitive);
    const QList<QStringView> clock = fields[3].split(u':');
    if (!month || clock.size() != 3)
        return std::nullopt;

    const auto day = digitsOf(fields[2], 1, 2);
    const auto year = digitsOf(fields[5], 4, 4);
    const auto hour = digitsOf(clock[0], 2, 2);
    const auto minute = digitsOf(clock[1], 2, 2);
    const auto second = digitsOf(clock[2], 2, 2);
    const auto zoneHours = digitsOf(fields[4].sliced(4, 2), 2, 2);
    const auto zoneMinutes = digitsOf(fields[4].sliced(6, 2), 2, 2);
    if (!day || !year || !hour || !minute || !second || !zoneHours || !zoneMinutes)
        return std::nullopt;

    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const int offset = (*zoneHours * 3600 + *zoneMinutes * 60) * (fields[4][3] == u'-' ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace

QString formatDate(const QDateTime& date, const QString& pattern)
{
    if (!date.isValid())
        return "";

    QString text;
    for (qsizetype start = 0, end = 0; start < pattern.size(); start = end) {
        while (end < pattern.size() && pattern[end] == pattern[start])
            ++end;
        const qsizetype length = end - start;
        text += fieldText(date, pattern[start], length).value_or(pattern.sliced(start, length));
    }
    return text;
}

QString defaultDateText(const QDateTime& date)
{
    if (!date.isValid())
        return "Invalid Date";
    const int minutes = std::abs(date.offsetFromUtc()) / 60;
    const QString zone = QString::asprintf(" GMT%c%02d%02d ", date.offsetFromUtc() < 0 ? '-' : '+',
                                           minutes / 60, minutes % 60);
    // The zone is joined on outside the pattern, because formatDate() would replace the M of "GMT"
    // with the month.
    return formatDate(date, "EEE MMM D JJ:NN:SS") + zone + formatDate(date, "YYYY");
}

QString utcDateText(const QDateTime& date)
{
    return date.isValid() ? formatDate(date.toUTC(), "EEE MMM D JJ:NN:SS YYYY UTC")
                          : defaultDateText(date);
}

QDateTime parseDate(const QString& text, Qt::TimeSpec timeSpec)
{
    if (auto date = readDefaultDateText(text))
        return *date;

    QString rest = text;
    // The zone goes first, because a Z is recognized only by the digit before it, which takeTime()
    // would remove. The time goes before the day, because readDay() counts every number that is
    // left.
    const std::optional<int> offset = takeUtcOffset(rest);
    const QTime time = takeTime(rest);
    const QDate day = readDay(rest);
    if (!day.isValid() || !time.isValid())
        return {};
    return offset ? QDateTime(day, time, Qt::OffsetFromUTC, *offset)
                  : dateWithFields(day, time, timeSpec);
}

QDateTime parseDateByPattern(const QString& text, const QString& pattern)
{
    QHash<QChar, QString> fields;
    qsizetype position = 0;
    for (qsizetype start = 0, end = 0; start < pattern.size(); start = end) {
        const QChar letter = pattern[start];
        while (end < pattern.size() && pattern[end] == letter)
            ++end;
        if (!QStringView(u"YMD").contains(letter))
            continue;

        // Separators are skipped only where the pattern has one, and may differ from it:
        // "MM/DD/YYYY" also reads "7-4-2012". In "YYYYMMDD" the widths alone divide the digits.
        if (start > 0 && !pattern[start - 1].isLetter()) {
            while (position < text.size() && !text[position].isLetterOrNumber())
                ++position;
        }
        QString& digits = fields[letter];
        const qsizetype width = letter == 'Y' && end - start > 2 ? 4 : 2;
        while (position < text.size() && text[position].isDigit() && digits.size() < width)
            digits += text[position++];
    }

    const bool isDigitLeft = position < text.size() && text[position].isDigit();
    // A missing year needs its own test, since fullYear() would make 2000 of it. A missing month
    // or day becomes 0, which is no valid date.
    if (fields['Y'].isEmpty() || isDigitLeft)
        return {};
    return QDate(fullYear(fields['Y']), fields['M'].toInt(), fields['D'].toInt()).startOfDay();
}

QDateTime dateWithFields(QDate day, QTime time, Qt::TimeSpec timeSpec)
{
    const QDateTime date(day, time, timeSpec);
    if (date.isValid() || !day.isValid())
        return date;
    // The same time one day earlier supplies the offset. If clocks jump from 02:00 to 03:00 and
    // stood at -05:00 before, 02:30 stays 02:30 at -05:00, the same moment as 03:30 at -04:00.
    return {day, time, Qt::OffsetFromUTC,
            QDateTime(day.addDays(-1), time, timeSpec).offsetFromUtc()};
}

QDateTime dateFromFields(int year, int month, int day, int hours, int minutes, int seconds,
                         int milliseconds, Qt::TimeSpec timeSpec)
{
    constexpr int YEAR_LIMIT = 200'000;
    // Summed in 64 bits, so that extreme arguments cannot overflow before they are refused.
    if (std::abs(qint64(year) + month / 12) > YEAR_LIMIT)
        return {};

    // Counted in UTC, where no day is short of an hour.
    const QDate firstOfMonth = QDate(year, 1, 1).addMonths(month);
    // Day 1 adds nothing, so day 32 of month 0 in 2012 is January 1 plus 31 days, February 1, and
    // day 0 is the last day of the month before.
    const qint64 elapsed = (qint64(day) - 1) * MILLISECONDS_PER_DAY
        + ((qint64(hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    const QDateTime fields = firstOfMonth.startOfDay(Qt::UTC).addMSecs(elapsed);
    if (!fields.isValid())
        return {};

    // A local time that daylight saving skips rolls over like any other field.
    return dateWithFields(fields.date(), fields.time(), timeSpec).toTimeSpec(timeSpec);
}

} // namespace platform

/*
 * Converts message times to and from text without shifting their clock fields. Both readers pass
 * what they parse through the same relabelling as UTC, so 14:30 stays 14:30 whatever zone the
 * parsed date carried.
 */
#include "app/base/utils/MessageTime.h"

#include "kit/util/DateUtils.h"
#include "platform/text/DateFormat.h"

namespace app {

namespace {

int deviceOffsetAt(QDate day, QTime time)
{
    // QDate counts months from 1 and this call takes them from 0, so July goes in as 6.
    return platform::dateFromFields(day.year(), day.month() - 1, day.day(), time.hour(),
                                    time.minute())
        .offsetFromUtc();
}

} // namespace

QDateTime MessageTime::of(const QDateTime& date)
{
    return date.isValid() ? QDateTime(date.date(), date.time(), Qt::UTC) : QDateTime();
}

QString MessageTime::toText(const QDateTime& time)
{
    return kit::DateUtils::toDotNetDateTimeString(time);
}

QDateTime MessageTime::fromText(const QString& text)
{
    return of(kit::DateUtils::fromDotNetDateTimeString(text));
}

QString MessageTime::toLongText(const QDateTime& time)
{
    QDateTime zoned = time;
    // Setting the offset keeps the clock fields and moves the instant, so 11:23 is still written
    // as 11:23.
    if (time.isValid())
        zoned.setOffsetFromUtc(deviceOffsetAt(time.date(), time.time()));
    return platform::defaultDateText(zoned);
}

QDateTime MessageTime::fromLongText(const QString& text)
{
    return of(platform::parseDate(text, Qt::UTC));
}

QString MessageTime::toDayText(const QDateTime& time)
{
    return kit::DateUtils::formatDateToString(time, "MMMM DD YYYY");
}

} // namespace app

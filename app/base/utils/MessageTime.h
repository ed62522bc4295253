#pragma once

#include <QDateTime>
#include <QString>

namespace app {

/// A message's time is a wall-clock reading without a zone. It is held as UTC,
/// where every reading exists exactly once. Local times are slow to compare, and fall out of order
/// around a change of daylight saving.
///
/// So show it by its own fields, and never convert it. What cannot be read is an invalid date.
struct MessageTime {
    /// The reading of the date's own fields.
    static QDateTime of(const QDateTime& date);

    /// "2012-07-25 11:23:48.007", as the notification service writes it.
    static QString toText(const QDateTime& time);
    static QDateTime fromText(const QString& text);

    /// "Wed Jul 25 11:23:48 GMT-0500 2012", as the inbox file holds it. The offset is the device's
    /// at that time, and is not read back.
    static QString toLongText(const QDateTime& time);
    /// Safe on any thread, as the inbox is parsed on one of its own.
    static QDateTime fromLongText(const QString& text);

    /// "July 05 2012", as the screens show it.
    static QString toDayText(const QDateTime& time);
};

} // namespace app

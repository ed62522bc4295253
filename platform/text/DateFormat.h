#pragma once

#include <QDateTime>
#include <QString>

/// Dates as English texts. What cannot be read gives an invalid date.
namespace platform {

/// Writes the date's own fields by a pattern; "" for an invalid date.
///
/// YY and YYYY are the year; M, MM, MMM and MMMM the month; D and DD the day; EEE and EEEE the
/// weekday; H the hour from 1 to 24, J from 0 to 23, L from 1 to 12, with A for AM or PM; N the
/// minutes and S the seconds. A doubled number is filled to two digits. Anything else is copied.
QString formatDate(const QDateTime& date, const QString& pattern);

/// "Wed Jul 25 11:23:48 GMT-0500 2012", in the date's own zone; "Invalid Date" for an invalid one.
QString defaultDateText(const QDateTime& date);
/// "Wed Jul 25 16:23:48 2012 UTC"
QString utcDateText(const QDateTime& date);

/// Reads the two texts above, "July 25, 2012", "25 July 2012 11.23", "07/25/2012 11:23 PM",
/// "2012-07-25" and their like. The result has the fields as written, in the zone that the text
/// names, or else in `timeSpec`. Safe on any thread.
QDateTime parseDate(const QString& text, Qt::TimeSpec timeSpec = Qt::LocalTime);

/// Reads the digits of a day, month and year by a pattern such as "MM/DD/YYYY", as local midnight.
QDateTime parseDateByPattern(const QString& text, const QString& pattern);

/// The date with exactly these fields. A local time that daylight saving skips gets the fixed
/// offset from before the change.
QDateTime dateWithFields(QDate day, QTime time, Qt::TimeSpec timeSpec = Qt::LocalTime);

/// A date from fields that may be out of range and then roll over. Months count from 0.
QDateTime dateFromFields(int year, int month, int day, int hours = 0, int minutes = 0,
                         int seconds = 0, int milliseconds = 0,
                         Qt::TimeSpec timeSpec = Qt::LocalTime);

} // namespace platform

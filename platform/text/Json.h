#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QVariant>

namespace platform {

/// The member of an observable list's JSON form that holds its items.
constexpr auto LIST_SOURCE = "source";

/// The JSON form of any value. A QObject or a gadget becomes an object of its readable properties,
/// and a date one of its fields: `fullYear`, `month` (from 0), `date`, `hours` and so on.
/// Throws an Error for objects that refer to each other without end.
QJsonValue toJson(const QVariant& value);
/// The same as compact text, also for a value that is no list or object.
QString toJsonText(const QVariant& value);

/// Reads a value of any kind. Throws an Error for a malformed text.
QJsonValue parseJson(const QString& text);

/// The JSON value as one of `type`: a plain value, a date, a gadget, a plain list or a map. Throws
/// an Error when it cannot be that.
QVariant fromJson(const QJsonValue& json, QMetaType type);
/// The same for each item of an array.
QVariantList itemsFromJson(const QJsonValue& json, QMetaType itemType);
/// The date of those fields; an invalid one for a value that is not the form of a date.
QDateTime dateFromJson(const QJsonValue& json);

} // namespace platform

#pragma once

#include <QJsonValue>
#include <QVariant>

namespace platform {

/// The JSON form of any value. A QObject or a gadget becomes an object of its readable properties.
/// Throws an Error for objects that refer to each other without end.
QJsonValue toJson(const QVariant& value);
/// The same as compact text, also for a value that is no list or object.
QString toJsonText(const QVariant& value);

} // namespace platform

#pragma once

#include <QString>
#include <QVariant>

namespace platform {

/// A named message between commands, proxies and mediators.
struct Notification {
    QString name;
    QVariant body;
    QString type;
};

/// A notification body or an event payload from any value: texts and numbers as they are, records
/// by value, observable records by pointer.
template <typename T>
QVariant toVariant(const T& value)
{
    if constexpr (std::is_convertible_v<T, const char*>)
        return QString::fromUtf8(value);
    else
        return QVariant::fromValue(value);
}

} // namespace platform

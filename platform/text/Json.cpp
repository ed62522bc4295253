#include "platform/text/Json.h"

#include "platform/core/Binding.h"
#include "platform/core/Error.h"
#include "platform/text/Conversions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSequentialIterable>

#include <optional>

namespace platform {

namespace {

constexpr int MAX_DEPTH = 200;

/// The names of the members of a record or a map; none for any other value.
std::optional<QStringList> memberNames(const QVariant& value)
{
    const QMetaType::TypeFlags flags = value.metaType().flags();
    const bool isObject = flags.testFlag(QMetaType::PointerToQObject);
    if (!isObject && !flags.testFlag(QMetaType::IsGadget))
        return value.canConvert<QVariantMap>() ? std::optional(value.toMap().keys()) : std::nullopt;

    const QMetaObject* type =
        isObject ? value.value<QObject*>()->metaObject() : value.metaType().metaObject();
    QStringList names;
    // QObject's own name is no part of a record.
    for (int i = isObject ? QObject::staticMetaObject.propertyCount() : 0;
         i < type->propertyCount(); ++i)
        names.append(type->property(i).name());
    return names;
}

QJsonValue encode(const QVariant& value, int depth)
{
    if (depth > MAX_DEPTH)
        throw Error("A value that contains itself cannot be written as JSON.");
    if (isNone(value))
        return QJsonValue::Null;
    if (value.typeId() == QMetaType::QJsonValue)
        return value.toJsonValue();

    if (const std::optional<QStringList> names = memberNames(value)) {
        QJsonObject object;
        for (const QString& name : *names)
            object.insert(name, encode(readProperty(value, name), depth + 1));
        return object;
    }
    if (!isText(value) && value.canConvert<QSequentialIterable>()) {
        QJsonArray array;
        for (const QVariant& item : value.value<QSequentialIterable>())
            array.append(encode(item, depth + 1));
        return array;
    }
    return QJsonValue::fromVariant(value);
}

} // namespace

QJsonValue toJson(const QVariant& value)
{
    return encode(value, 0);
}

QString toJsonText(const QVariant& value)
{
    // A document must be a list or an object, so the value is written as a list's only item.
    QJsonArray list;
    list.append(toJson(value));
    return QString::fromUtf8(
        QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

} // namespace platform

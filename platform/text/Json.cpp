/*
 * Converts values to JSON and back. Writing goes through encode(), which tests the kinds of value
 * in a fixed order and calls itself for list items and members. Reading is led by the wanted type
 * instead: fromJson() calls itself through gadgetFromJson() and itemsFromJson(), so an Error from
 * a nested value ends the whole conversion. Dates have a form of their own, which encodeDate()
 * writes and dateFromJson() reads, both in local time.
 */
#include "platform/text/Json.h"

#include "platform/core/Binding.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"
#include "platform/text/DateFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSequentialIterable>

#include <limits>
#include <optional>

namespace platform {

namespace {

// Cycles are found by depth alone, as no visited objects are remembered. Data that is nested
// deeper than this is therefore refused even without a cycle.
constexpr int MAX_DEPTH = 200;

/// The names of the members of a record or a map; none for any other value.
std::optional<QStringList> memberNames(const QVariant& value)
{
    const QObject* object = objectIn(value);
    const bool isObject = object != nullptr;
    if (!isObject && !value.metaType().flags().testFlag(QMetaType::IsGadget))
        return value.canConvert<QVariantMap>() ? std::optional(value.toMap().keys()) : std::nullopt;

    // An object is asked for its runtime class, so the properties of a derived class are included.
    const QMetaObject* type = isObject ? object->metaObject() : value.metaType().metaObject();
    QStringList names;
    // QObject's own name is no part of a record.
    for (int i = isObject ? QObject::staticMetaObject.propertyCount() : 0;
         i < type->propertyCount(); ++i)
        names.append(type->property(i).name());
    return names;
}

QJsonValue encodeDate(const QDateTime& moment)
{
    if (!moment.isValid())
        return QJsonValue::Null;

    const QDateTime local = moment.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();
    // Only the fields from `fullYear` to `milliseconds`, without `day`, are read back by
    // dateFromJson(). Qt's Sunday, 7, becomes 0 here, and the zone offset has its sign turned:
    // five hours behind UTC is 300.
    return QJsonObject{
        {"fullYear", day.year()},
        {"month", day.month() - 1},
        {"date", day.day()},
        {"day", day.dayOfWeek() % 7},
        {"hours", time.hour()},
        {"minutes", time.minute()},
        {"seconds", time.second()},
        {"milliseconds", time.msec()},
        {"time", local.toMSecsSinceEpoch()},
        {"timezoneOffset", -local.offsetFromUtc() / 60},
    };
}

/// A number of any width as a JSON number, where Qt would write an 8-bit one as a character.
QJsonValue encodeNumber(const QVariant& number)
{
    switch (number.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
        return number.toDouble();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Above this limit toLongLong() could not hold the value, so it goes out as a double,
        // which may lose its last digits.
        if (number.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return number.toDouble();
        break;
    default:
        break;
    }
    return number.toLongLong();
}

QJsonValue encode(const QVariant& value, int depth)
{
    if (depth > MAX_DEPTH)
        throw Error("A value that contains itself cannot be written as JSON.");
    if (isNone(value))
        return QJsonValue::Null;
    if (value.typeId() == QMetaType::QJsonValue)
        return value.toJsonValue();
    if (value.typeId() == QMetaType::QDateTime)
        return encodeDate(value.toDateTime());
    if (isNumber(value))
        return encodeNumber(value);

    // Lists are tested before records, so a value that can be read as both is written by its
    // items. A list model's array is wrapped in an object under LIST_SOURCE.
    if (const std::optional<QVariantList> items = listItems(value)) {
        QJsonArray array;
        for (const QVariant& item : *items)
            array.append(encode(item, depth + 1));
        return asListModel(value) ? QJsonValue(QJsonObject{{LIST_SOURCE, array}}) : array;
    }
    if (const std::optional<QStringList> names = memberNames(value)) {
        QJsonObject object;
        for (const QString& name : *names)
            object.insert(name, encode(readProperty(value, name), depth + 1));
        return object;
    }
    return QJsonValue::fromVariant(value);
}

Error notConvertible(QMetaType type)
{
    return Error(
        QString("The JSON data holds a value that cannot be read as %1.").arg(type.name()));
}

QVariant gadgetFromJson(const QJsonObject& members, QMetaType type)
{
    QVariant gadget(type);
    for (int i = 0; i < type.metaObject()->propertyCount(); ++i) {
        const QMetaProperty property = type.metaObject()->property(i);
        // A missing member is undefined and leaves the gadget's default in place. A null one is
        // converted and written: an int becomes 0. JSON members that match no property are
        // ignored.
        if (const QJsonValue member = members[property.name()]; !member.isUndefined())
            property.writeOnGadget(gadget.data(), fromJson(member, property.metaType()));
    }
    return gadget;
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
    // Takes the list's own brackets off again: "[5]" becomes "5". The compact form puts no white
    // space around them.
    return QString::fromUtf8(
        QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

QJsonValue parseJson(const QString& text)
{
    QJsonParseError error{};
    // The brackets allow a bare value such as 5 to be parsed, as the parser accepts only a list or
    // an object at the top.
    const QJsonArray list = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error).array();
    if (error.error != QJsonParseError::NoError)
        throw Error(QString("The text is not valid JSON: %1.").arg(error.errorString()));
    // Inside the brackets an empty text is a valid list of no items and "1,2" one of two, so the
    // count has to be checked too.
    if (list.size() != 1)
        throw Error("The text is not valid JSON: it must hold exactly one value.");
    return list.first();
}

QVariant fromJson(const QJsonValue& json, QMetaType type)
{
    QVariant value = json.toVariant();
    switch (type.id()) {
    case QMetaType::QVariant:
        return value;
    case QMetaType::QString:
        return isNone(value) ? QString() : toText(value);
    case QMetaType::Bool:
        return isTruthy(value);
    case QMetaType::Int:
        return toInt32(toNumber(value));
    case QMetaType::UInt:
        // The wrap into 32 bits undoes itself here: 4294967295 becomes -1 as an int and 4294967295
        // again as a uint.
        return uint(toInt32(toNumber(value)));
    case QMetaType::Double:
        return toNumber(value);
    case QMetaType::QDateTime:
        // Null stands for an invalid date, just as encodeDate() writes it. Other values that are
        // not a date's form throw.
        if (const QDateTime date = dateFromJson(json); date.isValid() || json.isNull())
            return date;
        throw notConvertible(type);
    }

    if (type.flags().testFlag(QMetaType::IsGadget) && json.isObject())
        return gadgetFromJson(json.toObject(), type);
    // A default value of the type shows whether it is a list type, and then serves as the list to
    // fill.
    if (QVariant list(type); listItems(list)) {
        const QMetaType itemType = list.value<QSequentialIterable>().valueMetaType();
        setListItems(list, itemsFromJson(json, itemType));
        return list;
    }
    if (!value.convert(type))
        throw notConvertible(type);
    return value;
}

QVariantList itemsFromJson(const QJsonValue& json, QMetaType itemType)
{
    if (!json.isArray())
        throw notConvertible(QMetaType::fromType<QVariantList>());

    QVariantList items;
    for (const QJsonValue item : json.toArray())
        items.append(fromJson(item, itemType));
    return items;
}

QDateTime dateFromJson(const QJsonValue& json)
{
    // Indexing a value that is no object gives undefined, so any JSON may be passed in. Fields
    // after these three may be missing and count as 0, and those out of range roll over: month 12
    // is January of the next year.
    if (!json["fullYear"].isDouble() || !json["month"].isDouble() || !json["date"].isDouble())
        return {};
    const auto field = [&json](const char* name) { return json[name].toInt(); };
    return dateFromFields(field("fullYear"), field("month"), field("date"), field("hours"),
                          field("minutes"), field("seconds"), field("milliseconds"));
}

} // namespace platform

/*
 * Gives records their JSON form, their filling and their comparison, driven by the names that
 * userProperties returns. Each name leads to a Qt property, and the kind of value found there
 * picks the way: records recurse, list models go item by item, and the rest uses the platform's
 * conversions. Writing text takes two passes: toJsonObject builds the form, then recordText walks
 * it alongside the live records, which supply the order of the fields. XML work is handed to
 * XMLSerialiser.
 */
#include "kit/vo/CalculatorVO.h"

#include "kit/util/DateUtils.h"
#include "kit/util/ObjectUtils.h"
#include "kit/util/XMLSerialiser.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"
#include "platform/text/Json.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSet>

using namespace platform;

namespace kit {

namespace {

// Debug messages are off at this level, so the differences that isEqual logs appear only once a
// logging rule enables the category.
Q_LOGGING_CATEGORY(lcRecord, "ostrel.record", QtInfoMsg)

bool holdsRecords(const QVariantList& items)
{
    // The first item speaks for the whole list. An empty list yields an invalid value here and so
    // counts as one without records.
    return CalculatorVO::from(items.value(0)) != nullptr;
}

QJsonValue memberForm(const QVariant& value)
{
    // The call is virtual, so a nested record's own override shapes its form.
    if (const CalculatorVO* record = CalculatorVO::from(value))
        return record->toJsonObject();
    if (!asListModel(value))
        return toJson(value);

    const QVariantList items = *listItems(value);
    QJsonArray forms;
    for (const QVariant& item : items)
        forms.append(holdsRecords(items) ? memberForm(item) : toJson(item));
    return forms;
}

QString formText(const QJsonValue& form, const QVariant& source);

/// Qt's JSON objects sort their members, so a record's form is written here: the members that its
/// fields name first, in the order of the fields, and then any others that the form holds.
QString recordText(const CalculatorVO& record, const QJsonObject& form)
{
    // With the fields b and a and a form that holds a, b and z, the names become b, a, z.
    QStringList names = record.userProperties();
    names.removeDuplicates();
    const QSet<QString> fields(names.cbegin(), names.cend());
    for (const QString& key : form.keys()) {
        if (!fields.contains(key))
            names.append(key);
    }

    QStringList members;
    for (const QString& name : names) {
        // An overridden toJsonObject may leave a field out, and such a field is not written.
        if (form.contains(name))
            members.append(toJsonText(name) + ':'
                           + formText(form[name], record.property(qUtf8Printable(name))));
    }
    return '{' + members.join(',') + '}';
}

/// The text of a member's form, with the records in the value that it was made from written in the
/// order of their fields.
QString formText(const QJsonValue& form, const QVariant& source)
{
    // The form supplies the data, and the source merely the order. Where the two do not match in
    // kind, the form is written as it stands.
    if (const CalculatorVO* record = CalculatorVO::from(source); record && form.isObject())
        return recordText(*record, form.toObject());
    const auto items = listItems(source);
    // The test for a list model comes first because `items` may be empty for other values and must
    // not be dereferenced then.
    if (!asListModel(source) || !holdsRecords(*items) || !form.isArray())
        return toJsonText(form);

    const QJsonArray forms = form.toArray();
    QStringList texts;
    // A form longer than the list is still written in full, since value() returns an invalid
    // source past the end.
    for (qsizetype position = 0; position < forms.size(); ++position)
        texts.append(formText(forms[position], items->value(position)));
    return '[' + texts.join(',') + ']';
}

void fillRecords(const QVariantList& records, const QJsonArray& source)
{
    for (qsizetype position = 0; position < records.size(); ++position) {
        // Past the array's end, at() gives an undefined value, for which fromJsonObject throws.
        // Surplus entries of the array are ignored.
        if (CalculatorVO* record = CalculatorVO::from(records[position]))
            record->fromJsonObject(source.at(position));
    }
}

void fillProperty(QObject* holder, const QMetaProperty& property, const QJsonValue& source)
{
    const QVariant value = property.read(holder);
    if (CalculatorVO::isAbsent(value))
        return;

    // This test has to come before the one for list models: existing records are filled in place,
    // whereas setValues would replace the items. An empty list model falls through to setValues.
    if (const auto items = listItems(value); items && holdsRecords(*items))
        fillRecords(*items, source.toArray());
    else if (ListModelBase* list = asListModel(value))
        list->setValues(itemsFromJson(source, list->itemType()));
    else if (CalculatorVO* record = CalculatorVO::from(value))
        record->fromJsonObject(source);
    else
        property.write(holder, fromJson(source, property.metaType()));
}

bool recordsEqual(const QVariantList& records, const QJsonArray& others, bool strict,
                  const QString& name)
{
    // The walk covers this side's records, each against the entry at its own position.
    for (qsizetype position = 0; position < records.size(); ++position) {
        const CalculatorVO* record = CalculatorVO::from(records[position]);
        if (record && !record->isEqual(others.at(position), strict, name))
            return false;
    }
    return true;
}

bool sameDay(const QDateTime& date, const QJsonValue& other)
{
    // Formatting drops the time of day, so two moments on one date are equal.
    const auto day = [](const QDateTime& moment) {
        return DateUtils::formatDateToString(moment, "MM/DD/YYYY");
    };
    return day(date) == day(dateFromJson(other));
}

/// The items by their positions, or the members by their names.
QVariantMap keyed(const QVariant& value)
{
    const auto items = listItems(value);
    // Without an object form the map is empty, and sharedMembersEqual then finds no shared key to
    // compare.
    if (!items)
        return toJson(value).toObject().toVariantMap();

    QVariantMap members;
    for (const QVariant& item : *items)
        members.insert(QString::number(members.size()), item);
    return members;
}

bool sharedMembersEqual(const QVariant& value, const QVariant& other)
{
    const QVariantMap members = keyed(value);
    const QVariantMap otherMembers = keyed(other);
    // Keys that just one side has are skipped: the lists 1, 2 and 1, 2, 3 agree at positions 0 and
    // 1 and therefore count as equal.
    return std::ranges::all_of(otherMembers.keys(), [&](const QString& key) {
        return !members.contains(key) || looselyEqual(members[key], otherMembers[key]);
    });
}

bool memberEquals(const QVariant& value, const QJsonValue& member, bool strict, const QString& name)
{
    if (CalculatorVO::isAbsent(value))
        return true;
    if (const CalculatorVO* record = CalculatorVO::from(value))
        return record->isEqual(member, strict, name);

    const auto items = listItems(value);
    if (asListModel(value)) {
        // The other list may come as a plain array or as an object that holds the array under
        // LIST_SOURCE. Anything else becomes an empty array.
        const QJsonArray others = (member.isArray() ? member : member[LIST_SOURCE]).toArray();
        return holdsRecords(*items) ? recordsEqual(*items, others, strict, name)
                                    : toText(*items) == toText(others.toVariantList());
    }

    const QVariant other = member.toVariant();
    // A null member matches any value that gets this far, which is neither a record nor a list
    // model.
    if (member.isNull() || toText(items ? *items : value) == toText(other))
        return true;
    // For a primitive, the text has settled it. Dates and structured values get a more lenient
    // second look.
    if (ObjectUtils::isPrimitive(value))
        return false;
    if (value.typeId() == QMetaType::QDateTime)
        return sameDay(value.toDateTime(), member);
    return sharedMembersEqual(value, other);
}

} // namespace

// No setter replaces the list, as its CONSTANT property promises; filling changes the items inside
// it.
CalculatorVO::CalculatorVO(QObject* parent)
    : QObject(parent)
    , m_userList(new ListModel<UserListItemVO>({}, this))
{
}

CalculatorVO* CalculatorVO::from(const QVariant& value)
{
    // A value without an object gives a null pointer, which qobject_cast passes through, so
    // callers use the result as a type test too.
    return qobject_cast<CalculatorVO*>(value.value<QObject*>());
}

bool CalculatorVO::isAbsent(const QVariant& value)
{
    return isNone(value)
        || (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid());
}

void CalculatorVO::setInitialised(bool initialised)
{
    updateAndNotify(this, m_initialised, initialised, &CalculatorVO::initialisedChanged);
}

void CalculatorVO::setShortName(const QString& shortName)
{
    updateAndNotify(this, m_shortName, shortName, &CalculatorVO::shortNameChanged);
}

void CalculatorVO::setLongName(const QString& longName)
{
    updateAndNotify(this, m_longName, longName, &CalculatorVO::longNameChanged);
}

void CalculatorVO::fromXml(const QDomElement& element, bool isUserData)
{
    XMLSerialiser::decodeXML(element, this, isUserData);
}

QDomElement CalculatorVO::toXml(const QString& name, const QString& kind) const
{
    return XMLSerialiser::encodeXML(*this, name, kind);
}

void CalculatorVO::fromJSON(const QString& text)
{
    // Going through the virtual fromJsonObject lets a derived record change the filling from texts
    // and from nested objects in one place.
    fromJsonObject(parseJson(text));
}

QString CalculatorVO::toJSON() const
{
    return recordText(*this, toJsonObject());
}

void CalculatorVO::fromJsonObject(const QJsonValue& source)
{
    if (!source.isObject())
        throw Error("The JSON data lacks the object that a record is filled from.");

    const QJsonObject members = source.toObject();
    // Setters run in the order of userProperties, not in that of the JSON text. This matters where
    // one setter depends on another's field.
    for (const QString& name : userProperties()) {
        const int index = metaObject()->indexOfProperty(qUtf8Printable(name));
        // A name without a declared property is skipped, and a missing member leaves its field as
        // it was.
        if (index >= 0 && members.contains(name))
            fillProperty(this, metaObject()->property(index), members[name]);
    }
}

QJsonObject CalculatorVO::toJsonObject() const
{
    QJsonObject form;
    for (const QString& name : userProperties())
        form.insert(name, memberForm(property(qUtf8Printable(name))));
    return form;
}

bool CalculatorVO::isEqual(const QVariant& target, bool strict, const QString& name) const
{
    const QJsonValue form = toJson(target);
    const QStringList names = userProperties();
    // A record that names no user properties equals nothing, not even itself.
    if (form.isNull() || form.isUndefined() || names.isEmpty())
        return false;

    return std::ranges::all_of(names, [&](const QString& own) {
        const QJsonValue member = form[own];
        // A member that is missing from the form is undefined, which is distinct from one that is
        // present and null.
        const bool isSame = member.isUndefined()
            ? !strict
            : memberEquals(property(qUtf8Printable(own)), member, strict, own);
        // The comparison stops at the first difference. One inside a nested record is logged there
        // first and then again by each record around it.
        if (!isSame)
            qCDebug(lcRecord) << "The record" << name << "differs in" << own;
        return isSame;
    });
}

} // namespace kit

/*
 * Sorts a value from a view into one kind in the constructor, and from that kind answers whether
 * it is truthy, whether it opens a section, what its items and members are, and how it is written.
 * A JSON value or document is first replaced by what it holds, so the other methods meet only
 * plain values and containers. The common Qt lists and maps are read directly, and other
 * containers through Qt's iterables, for which a list keeps a Cursor between calls so that reading
 * forward does not start over. Output goes piece by piece to a Sink, which is also told the steps
 * spent: writeText walks nested lists and leaves the values in them to writePlain.
 */
#include "kit/helper/templating/Value.h"

#include "kit/helper/templating/Context.h"
#include "platform/core/ListModel.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"
#include "platform/text/DateFormat.h"

#include <QAssociativeIterable>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kit::templating {

namespace {

const QString OBJECT_TEXT = "[object Object]";

// Reads the variant's storage in place, with neither check nor conversion: T must be exactly the
// type held, so callers test the type or the kind first. The reference lasts only as long as the
// variant stays alive and unchanged.
template <typename T>
const T& held(const QVariant& value)
{
    return *static_cast<const T*>(value.constData());
}

// Decides through which 64-bit type an integer is written. Read as signed, the largest quint64,
// 18446744073709551615, would come out as -1.
bool isUnsigned(int type)
{
    return type == QMetaType::UChar || type == QMetaType::UShort || type == QMetaType::UInt
        || type == QMetaType::ULong || type == QMetaType::ULongLong;
}

/// A JSON member or item as the plain value, or the container sharing its data, that it holds. A
/// whole number stays whole.
QVariant fromJson(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Null:
        return QVariant::fromValue(nullptr);
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toVariant();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array:
        return json.toArray();
    case QJsonValue::Object:
        return json.toObject();
    // An undefined value. It and null, which becomes a variant holding nullptr, both end as
    // Kind::None.
    default:
        return {};
    }
}

QVariant fromJson(const QJsonDocument& document)
{
    // An empty array still counts as an array here and becomes a list of size 0; a document that
    // holds neither array nor object gives an invalid variant.
    if (document.isArray())
        return document.array();
    return document.isObject() ? QVariant(document.object()) : QVariant();
}

/// A gadget, held in the value or pointed to by it.
struct Gadget {
    const QMetaObject* type = nullptr;
    // For a gadget held by value this points into the variant itself, so a Gadget must not outlive
    // the value it was taken from.
    const void* data = nullptr;
};

/// None for a value that is neither a gadget nor a pointer to one.
Gadget gadgetIn(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::IsGadget))
        return {type.metaObject(), value.constData()};
    // The variant stores the pointer, so constData() is the address of that pointer and has to be
    // followed once more to reach the gadget.
    if (type.flags().testFlag(QMetaType::PointerToGadget))
        return {type.metaObject(), *static_cast<const void* const*>(value.constData())};
    return {};
}

using Digits = std::array<char16_t, std::tuple_size_v<platform::NumberDigits>>;

// Number text is plain ASCII, so each char becomes one UTF-16 unit of the same value. The view
// returned points into `digits`, which the caller must keep until the text is written.
QStringView widened(std::string_view narrow, Digits& digits)
{
    std::ranges::copy(narrow, digits.begin());
    return {digits.data(), qsizetype(narrow.size())};
}

QStringView digitsOf(auto number, Digits& digits)
{
    platform::NumberDigits narrow;
    const char* end = std::to_chars(narrow.begin(), narrow.end(), number).ptr;
    return widened({narrow.data(), size_t(end - narrow.data())}, digits);
}

/// Shortest for its own width: a float as 19.99, not as the double that it widens to. Written
/// without taking memory, as a render may write many.
void writeNumber(const QVariant& number, const Value::Sink& sink)
{
    Digits digits;
    platform::NumberDigits narrow;
    switch (number.typeId()) {
    case QMetaType::Float: {
        // The float's own shortest digits, read as the double that they name.
        platform::NumberDigits shortest{};
        // The array starts zeroed and its last place is withheld from to_chars, so that strtod
        // finds a terminating zero. The float 19.99f widens to 19.98999977..., but its shortest
        // digits are "19.99", and the double read from those is what gets written.
        std::to_chars(shortest.begin(), shortest.end() - 1, held<float>(number));
        const double named = std::strtod(shortest.data(), nullptr);
        return sink.write(widened(platform::numberText(named, narrow), digits));
    }
    case QMetaType::Double:
        return sink.write(widened(platform::numberText(held<double>(number), narrow), digits));
    default:
        if (isUnsigned(number.typeId()))
            return sink.write(digitsOf(number.toULongLong(), digits));
        return sink.write(digitsOf(number.toLongLong(), digits));
    }
}

bool isNonZero(const QVariant& number)
{
    const int type = number.typeId();
    if (type == QMetaType::Float || type == QMetaType::Double) {
        const double value = number.toDouble();
        // NaN differs from 0 and would pass the first test alone, yet it counts as falsy; -0.0
        // equals 0 and is falsy too.
        return value != 0 && !std::isnan(value);
    }
    // A negative integer wraps to a large value that is still not zero, so the unsigned read
    // serves signed types as well.
    return number.toULongLong() != 0;
}

/// How Qt walks the values of a type, if it does: a list or a map.
struct Walk {
    std::optional<QMetaSequence> list;
    std::optional<QMetaAssociation> map;
};

/// Found once for each type in each thread, as Qt looks it up under a lock at each value.
const Walk& walkOf(const QVariant& value)
{
    // The reference returned points into this hash, and a call for a type not seen before may move
    // its entries. Use the result before calling again.
    thread_local QHash<int, Walk> walks;
    const int type = value.typeId();
    if (const auto found = walks.constFind(type); found != walks.cend())
        return *found;
    Walk walk;
    // The list is tried first, so at most one of the two members is set; a type that Qt can walk
    // in neither way is kept with both empty, and is not looked up again.
    if (value.canConvert<QSequentialIterable>())
        walk.list = value.value<QSequentialIterable>().metaContainer();
    else if (value.canConvert<QAssociativeIterable>())
        walk.map = value.value<QAssociativeIterable>().metaContainer();
    return *walks.insert(type, walk);
}

} // namespace

// A place in a list that only Qt's iterable can walk. The type must have a list walk, as the
// constructor dereferences it unchecked. The order of the members matters: the iterable points
// into `held`, and the iterator comes from the iterable.
struct Value::Cursor {
    explicit Cursor(const QVariant& list)
        : held(list)
        , iterable(*walkOf(held).list, held.metaType(), held.constData())
        , at(iterable.constBegin())
    {
    }

    /// Its own copy, as the iterable reads the list where it stands.
    QVariant held;
    QSequentialIterable iterable;
    QSequentialIterable::const_iterator at;
    // The position of `at`; the two must move together.
    qsizetype index = 0;
};

// The order of the tests decides the kind where a type would pass several. The exact types come
// first, and the costlier questions to Qt's type system are reached only by what is left.
Value::Value(QVariant value)
    : m_value(std::move(value))
{
    const int type = m_value.typeId();
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return;
    case QMetaType::Bool:
        m_kind = Kind::Boolean;
        return;
    case QMetaType::QString:
        m_kind = Kind::Text;
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonArray:
        m_kind = Kind::List;
        return;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject:
        m_kind = Kind::Map;
        return;
    // One round of unwrapping is enough, as fromJson returns neither a QJsonValue nor a
    // QJsonDocument. The new Value is complete before the assignment replaces the storage being
    // read.
    case QMetaType::QJsonValue:
        *this = Value(fromJson(held<QJsonValue>(m_value)));
        return;
    case QMetaType::QJsonDocument:
        *this = Value(fromJson(held<QJsonDocument>(m_value)));
        return;
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        m_kind = Kind::Object;
        return;
    default:
        break;
    }

    if (platform::isNumber(m_value)) {
        m_kind = Kind::Number;
    } else if (m_value.metaType() == QMetaType::fromType<Callable>()) {
        // An empty std::function would throw when called, so it counts as no value.
        m_kind = held<Callable>(m_value) ? Kind::Callable : Kind::None;
    } else if (platform::isObjectPointer(m_value)) {
        // A plain pointer, a QPointer or a shared or weak one alike.
        const QObject* object = platform::objectIn(m_value);
        m_kind = !object                                           ? Kind::None
            : qobject_cast<const platform::ListModelBase*>(object) ? Kind::List
                                                                   : Kind::Object;
    } else if (platform::isNone(m_value)) {
        // A pointer of any other type to nothing.
        m_kind = Kind::None;
    } else if (gadgetIn(m_value).type) {
        // Must follow the test for none, because gadgetIn also reports a type for a null gadget
        // pointer, whose data could not be read. Coming before walkOf, it keeps a gadget an object
        // even if Qt could iterate it.
        m_kind = Kind::Object;
    } else if (const Walk& walk = walkOf(m_value); walk.list) {
        m_kind = Kind::List;
    } else if (walk.map) {
        m_kind = Kind::Map;
    } else {
        m_kind = Kind::Object;
    }
}

bool Value::isTruthy() const
{
    switch (m_kind) {
    case Kind::None:
        return false;
    case Kind::Boolean:
        return held<bool>(m_value);
    case Kind::Number:
        return isNonZero(m_value);
    case Kind::Text:
        return !held<QString>(m_value).isEmpty();
    // Lists and maps are truthy even when empty; opensSection is where an empty list differs.
    default:
        return true;
    }
}

bool Value::opensSection() const
{
    if (m_kind == Kind::List)
        return size() > 0;
    // The text "false" is truthy, yet it opens no section.
    return isTruthy() && !(m_kind == Kind::Text && held<QString>(m_value) == u"false");
}

qsizetype Value::size() const
{
    if (m_kind != Kind::List)
        return 0;
    switch (m_value.typeId()) {
    case QMetaType::QVariantList:
        return held<QVariantList>(m_value).size();
    case QMetaType::QStringList:
        return held<QStringList>(m_value).size();
    case QMetaType::QJsonArray:
        return held<QJsonArray>(m_value).size();
    default:
        if (const platform::ListModelBase* model = platform::asListModel(m_value))
            return model->count();
        return cursor().iterable.size();
    }
}

QVariant Value::item(qsizetype index) const
{
    // Also turns away anything that is not a list, as size() is 0 there. The cases below rely on
    // this check and make none of their own.
    if (index < 0 || index >= size())
        return {};
    switch (m_value.typeId()) {
    case QMetaType::QVariantList:
        return held<QVariantList>(m_value).at(index);
    case QMetaType::QStringList:
        return held<QStringList>(m_value).at(index);
    case QMetaType::QJsonArray:
        return fromJson(held<QJsonArray>(m_value).at(index));
    default:
        if (const platform::ListModelBase* model = platform::asListModel(m_value))
            return model->get(int(index));
        return walkTo(index);
    }
}

Value::Cursor& Value::cursor() const
{
    if (!m_cursor)
        m_cursor = std::make_shared<Cursor>(m_value);
    return *m_cursor;
}

// Reads an item in a container that may offer only forward steps; `index` must be below size().
// Reading items 0, 1 and 2 in turn costs one step of the iterator after the first; going back to 1
// then makes a new cursor and steps once from the start. Where the container gives values by
// index, the iterator stays at 0 and no restart occurs.
QVariant Value::walkTo(qsizetype index) const
{
    if (cursor().index > index)
        m_cursor = std::make_shared<Cursor>(m_value);
    if (m_cursor->iterable.metaContainer().canGetValueAtIndex())
        return m_cursor->iterable.at(index);
    for (; m_cursor->index < index; ++m_cursor->index)
        ++m_cursor->at;
    return *m_cursor->at;
}

// Two kinds of absence are kept apart: an invalid variant means that there is no value under the
// name, as for a missing key of a map, while nullopt means that such a value has no such member at
// all.
std::optional<QVariant> Value::member(const QString& name) const
{
    switch (m_kind) {
    case Kind::Map:
        switch (m_value.typeId()) {
        case QMetaType::QVariantMap:
            return held<QVariantMap>(m_value).value(name);
        case QMetaType::QVariantHash:
            return held<QVariantHash>(m_value).value(name);
        case QMetaType::QJsonObject: {
            const QJsonObject& object = held<QJsonObject>(m_value);
            const auto found = object.constFind(name);
            return found == object.constEnd() ? QVariant() : fromJson(*found);
        }
        default: {
            const QAssociativeIterable map(*walkOf(m_value).map, m_value.metaType(),
                                           m_value.constData());
            // Qt converts the name to the map's key type, so "5" finds the key 5 of a QMap<int,
            // QString>; a name that cannot be converted is simply not found.
            const auto found = map.find(name);
            return found == map.end() ? QVariant() : found.value();
        }
        }
    case Kind::List: {
        if (name == u"length")
            return size();
        bool isIndex = false;
        // In a list of three, "1" gives the second item, while "7" and "-1" are numbers out of
        // range and give an invalid variant. Only a name that is no number goes on to the
        // properties of a list model.
        const qsizetype index = name.toLongLong(&isIndex);
        if (isIndex)
            return item(index);
        // An observable list is also an object with properties of its own.
        const platform::ListModelBase* model = platform::asListModel(m_value);
        return model ? model->property(qUtf8Printable(name)) : QVariant();
    }
    case Kind::Text:
        if (name == u"length")
            return held<QString>(m_value).size();
        return std::nullopt;
    case Kind::Object:
        if (const QObject* object = platform::objectIn(m_value)) {
            const QByteArray property = name.toUtf8();
            // A dynamic property cannot hold an invalid value.
            const QVariant found = object->property(property.constData());
            // A declared property may itself hold an invalid variant. It is then present without a
            // value, which the value read cannot tell from a property that is lacking.
            if (found.isValid() || object->metaObject()->indexOfProperty(property.constData()) >= 0)
                return found;
            return std::nullopt;
        }
        if (const Gadget gadget = gadgetIn(m_value); gadget.type) {
            const int index = gadget.type->indexOfProperty(qUtf8Printable(name));
            if (index >= 0)
                return gadget.type->property(index).readOnGadget(gadget.data);
        }
        return std::nullopt;
    case Kind::Callable:
        return QVariant();
    default:
        return std::nullopt;
    }
}

qsizetype Value::stepsOfAnItem() const
{
    switch (m_value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonArray:
        return 1;
    default:
        // Qt reads each item of another container through a view of it that it looks up, and
        // takes about three times as long.
        return platform::asListModel(m_value) ? 1 : 3;
    }
}

qsizetype Value::length() const
{
    // Counts characters of text only; for a list this is 0, and its items are counted by size().
    return m_kind == Kind::Text ? held<QString>(m_value).size() : 0;
}

// Joins items with commas and flattens nested lists: [1, [2, 3], []] is written as "1,2,3,", and
// [1, null, 2] as "1,,2". The open lists are kept in an array instead of in recursive calls, so
// deeply nested data does not use up the call stack.
void Value::writeText(const Sink& sink) const
{
    if (m_kind != Kind::List)
        return writePlain(sink);

    // The lists open around the item written, each with the index of its next item and its size.
    struct Open {
        Value list;
        qsizetype next;
        // Taken once, when the list is opened. If a list model shrinks meanwhile, item() checks
        // the index again and gives an invalid variant, which writes nothing.
        qsizetype size;
    };
    QVarLengthArray<Open, 8> open{{*this, 0, size()}};
    // Pays for the outermost list itself, so that an empty one costs a step too; a nested list is
    // paid for as an item of the one around it.
    sink.step(1);
    while (!open.empty()) {
        Open& innermost = open.back();
        if (innermost.next == innermost.size) {
            open.pop_back();
            continue;
        }
        if (innermost.next > 0)
            sink.write(u",");
        // Moves on before a nested list is opened, so that the outer list resumes at its next item
        // once the nested one is popped.
        Value item(innermost.list.item(innermost.next++));
        sink.step(innermost.list.stepsOfAnItem());
        if (!item.isList())
            item.writePlain(sink);
        else if (const platform::ListModelBase* model = platform::asListModel(item.m_value);
                 !model || std::ranges::none_of(open, [&](const Open& outer) {
                     // Looks through all the lists open around the item, so a model is recognised
                     // at whatever depth it recurs. One that merely appears twice side by side is
                     // written twice, as it has been popped by then.
                     return platform::asListModel(outer.list.m_value) == model;
                 })) {
            // Read before the move below empties `item`. The push may also relocate the array,
            // after which `innermost` must not be used.
            const qsizetype size = item.size();
            open.push_back({std::move(item), 0, size});
        }
        // An observable list within itself is written as nothing there, as it would never end.
    }
}

void Value::writePlain(const Sink& sink) const
{
    switch (m_kind) {
    case Kind::None:
        return;
    case Kind::Boolean:
        return sink.write(held<bool>(m_value) ? u"true" : u"false");
    case Kind::Number:
        return writeNumber(m_value, sink);
    case Kind::Text:
        return sink.write(held<QString>(m_value));
    case Kind::Object:
        if (m_value.typeId() == QMetaType::QDateTime)
            return sink.write(platform::defaultDateText(held<QDateTime>(m_value)));
        // Object pointers and gadgets are ruled out first, so they keep the fixed text even where
        // Qt has a conversion to a string for them. Byte arrays, dates and times get here and are
        // written as Qt converts them.
        if (!platform::objectIn(m_value) && !gadgetIn(m_value).type
            && m_value.canConvert<QString>())
            return sink.write(m_value.toString());
        return sink.write(OBJECT_TEXT);
    default:
        return sink.write(OBJECT_TEXT);
    }
}

} // namespace kit::templating

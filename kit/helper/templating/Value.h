#pragma once

#include "platform/core/Containers.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace kit::templating {

/// One value of a view, as a template sees it: nothing, a truth value, a number, a text, a list, a
/// map, an object or a callable. It reads whatever a caller may pass in place: Qt's variant maps,
/// hashes and lists and any other container that Qt can walk (those of platform/core/Containers.h
/// among them), JSON documents, objects, arrays and values, QObjects behind plain, shared, weak and
/// tracking pointers with their declared and dynamic properties, gadgets and pointers to them,
/// observable lists, numbers of every width, dates and Callables. An invalid value, a null, a null
/// pointer of any type and an empty Callable are nothing, and a value of any type that it does not
/// know is a plain object. No step converts or copies a container.
///
/// Each step's cost is given in its comment; n stands for the entries of the value itself, never
/// for what they hold.
class Value {
public:
    enum class Kind { None, Boolean, Number, Text, List, Map, Object, Callable };

    /// What a text form is written into, piece by piece.
    struct Sink {
        /// Called for each list, and each item of one, that the text form visits, before its text,
        /// with the steps that it takes.
        std::function<void(qsizetype)> step;
        std::function<void(QStringView)> write;
    };

    /// Nothing.
    Value() = default;
    /// Constant time. A JSON document or value stands for the object, array or plain value that it
    /// holds, which shares its data.
    explicit Value(QVariant value);

    Kind kind() const { return m_kind; }
    /// The value read: for JSON, its object, array or plain value.
    const QVariant& variant() const { return m_value; }
    bool isList() const { return m_kind == Kind::List; }

    /// Constant time for all but a text from JSON, which is read once. False for nothing, false, 0,
    /// not-a-number and "".
    bool isTruthy() const;
    /// Whether a section renders for it: a truthy value other than the text "false" and a list
    /// that is not empty. Constant time.
    bool opensSection() const;

    /// What reading one of a list's items takes, in steps of a render.
    qsizetype stepsOfAnItem() const;
    /// A list's number of items, in constant time; 0 for any other value.
    qsizetype size() const;
    /// A list's item, in constant time, without copying the others; nothing out of range. A list
    /// that Qt walks without an index of its own takes that time for the item after the one read
    /// last, and up to `index` steps for any other.
    QVariant item(qsizetype index) const;
    /// A member: of a map in O(log n) (or constant time for a hash), of a list its "length" or an
    /// index, of a text its "length", of a QObject or a gadget a property, found in the time its
    /// class takes to find one and, for a dynamic one, O(n) for the object's dynamic properties.
    /// A map, a list or a callable without the member gives an invalid value. None where the value
    /// cannot have the member: a record that lacks it, or a plain value.
    std::optional<QVariant> member(const QString& name) const;
    /// Whether a text, a byte array or one of Qt's variant lists or maps shares its data with
    /// another holder. Constant time.
    bool isShared() const;
    /// The characters of a text, and 0 for any other value. Constant time.
    qsizetype length() const;

    /// The text form, written into `sink`: a list's items joined by commas, lists within it
    /// flattened, without recursion; nothing for nothing; "[object Object]" for a map, an object
    /// that has no text of its own and a callable. Each list visited is a step, and each item as
    /// many as its list's stepsOfAnItem; the whole costs as much as its steps and characters.
    void writeText(const Sink& sink) const;

private:
    /// Where a list that Qt walks was read last, and the view of it that Qt walks it through,
    /// which takes long to make.
    struct Cursor;

    /// The text form of a value that is no list.
    void writePlain(const Sink& sink) const;
    /// An item of a list that Qt walks: read in turn, each takes constant time.
    QVariant walkTo(qsizetype index) const;
    Cursor& cursor() const;

    Kind m_kind = Kind::None;
    QVariant m_value;
    mutable std::shared_ptr<Cursor> m_cursor;
};

} // namespace kit::templating

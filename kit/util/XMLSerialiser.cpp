/*
 * Turns records into XML trees and fills records from such trees, both by recursion. For writing,
 * varsOf calls itself for nested records. Reading descends through `value`, `vars` and `v`
 * elements to fillProperty, which decides by the value that the target already holds how a text is
 * understood. The current value thus serves as the schema, and a field without one is passed over.
 * Objects are filled in place, while other values are converted and written back.
 */
#include "kit/util/XMLSerialiser.h"

#include "kit/util/DateUtils.h"
#include "kit/util/ObjectUtils.h"
#include "kit/util/XmlUtils.h"
#include "kit/vo/CalculatorVO.h"
#include "platform/core/Binding.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <QRegularExpression>

using namespace platform;

namespace kit {

namespace {

constexpr auto PROPERTY = "v";
constexpr auto VALUE = "value";
constexpr auto VARS = "vars";
constexpr auto NAME = "name";
constexpr auto ID = "id";
// The id of a value that is not an item of a list; items count from 0.
constexpr int NO_POSITION = -1;

QDomNode append(QDomDocument& document, QDomNode parent, const QString& tag,
                const QString& attribute, const QString& value)
{
    QDomElement element = document.createElement(tag);
    element.setAttribute(attribute, value);
    return parent.appendChild(element);
}

QDomNode appendValue(QDomDocument& document, const QDomNode& property, qsizetype position)
{
    return append(document, property, VALUE, ID, QString::number(position));
}

QDomElement varsOf(QDomDocument& document, const CalculatorVO& record, const QString& kind)
{
    const auto contentOf = [&document](const QVariant& value, const QString& nestedKind) {
        const CalculatorVO* nested = CalculatorVO::from(value);
        return nested ? QDomNode(varsOf(document, *nested, nestedKind))
                      : QDomNode(document.createTextNode(toText(value)));
    };

    // QDom handles share their node, so children appended through a copy of this handle show up in
    // it.
    const QDomElement vars = document.createElement(VARS);
    const bool isResult = kind == PropertyType::RESULT;
    for (const QString& name : isResult ? record.resultProperties() : record.userProperties()) {
        const QVariant value = record.property(qUtf8Printable(name));
        if (CalculatorVO::isAbsent(value))
            continue;

        // An empty list still gets its `v` element, without a `value` in it, and fillProperty
        // passes over such an element.
        const QDomNode property = append(document, vars, PROPERTY, NAME, name);
        if (const auto items = listItems(value)) {
            // Records in a list are written with their user properties whatever the kind, while a
            // record held directly passes the kind on.
            for (qsizetype position = 0; const QVariant& item : *items) {
                appendValue(document, property, position++)
                    .appendChild(contentOf(item, PropertyType::USER));
            }
        } else {
            appendValue(document, property, NO_POSITION).appendChild(contentOf(value, kind));
        }
    }
    return vars;
}

bool isReadFromText(const QVariant& value)
{
    return ObjectUtils::isPrimitive(value)
        || (value.typeId() == QMetaType::QDateTime && !CalculatorVO::isAbsent(value));
}

// Takes the hexadecimal digits after 0x or #, and otherwise the whole number at the start: "12.7"
// gives 12, and "-1" wraps to 4294967295.
uint unsignedFrom(const QString& text)
{
    static const QRegularExpression hexadecimal("^(?:0x|#)([[:xdigit:]]+)");
    static const QRegularExpression decimal(R"(^\s*[+-]?[0-9]+)");
    // Eight digits fill 32 bits. For a number that overflows, toUInt would return 0; cut to its
    // last eight digits, "0x1000000FF" gives 255.
    if (const auto digits = hexadecimal.match(text); digits.hasMatch())
        return digits.captured(1).right(8).toUInt(nullptr, 16);
    return uint(toInt32(leadingNumber(decimal.match(text).captured())));
}

QVariant converted(const QString& text, const QVariant& replaced)
{
    switch (replaced.typeId()) {
    case QMetaType::QString:
        return text;
    case QMetaType::Bool:
        // Any other text, such as "yes", reads as false.
        return QStringList{"TRUE", "T", "Y", "1"}.contains(text.toUpper());
    case QMetaType::Int:
        return toInt32(leadingNumber(text));
    case QMetaType::UInt:
        return unsignedFrom(text);
    case QMetaType::QDateTime:
        return DateUtils::getDateFromString(text, "MM/DD/YYYY");
    // Types without a case of their own, double among them, receive a double.
    default:
        return text.isEmpty() ? 0.0 : leadingNumber(text);
    }
}

// Declared ahead because filling is mutually recursive: a nested record or list leads from
// fillProperty back to these two.
void fillFromRoot(QVariant& target, const QDomElement& root);
void fillFromValue(QVariant& target, const QDomElement& value);

QVariantList filledItems(QVariantList items, const QList<QDomElement>& values)
{
    for (qsizetype j = 0; j < std::min(items.size(), values.size()); ++j) {
        const int i = toInt32(leadingNumber(values[j].attribute(ID)));
        // A missing id reads as the same empty text as an empty one, so its presence is tested
        // separately. The bounds keep out the -1 of a single value and positions past the end.
        if (!values[j].hasAttribute(ID) || i < 0 || i >= items.size())
            continue;

        if (isReadFromText(items[j])) {
            if (isReadFromText(items[i]))
                items[i] = converted(values[j].text(), items[i]);
        } else if (CalculatorVO::from(items[j])) {
            fillFromValue(items[i], values.value(i));
        } else {
            fillFromRoot(items[i], values.value(i));
        }
    }
    return items;
}

void fillProperty(QVariant& target, const QDomElement& property)
{
    const QString name = property.attribute(NAME);
    const QList<QDomElement> values = XmlUtils::children(property, VALUE);
    QVariant value = readProperty(target, name);
    if (CalculatorVO::isAbsent(value) || values.isEmpty())
        return;

    if (isReadFromText(value)) {
        value = converted(values.first().text(), value);
    } else if (const auto items = listItems(value)) {
        // A list of records is filled in place, and must not look replaced to its views.
        if (const QVariantList filled = filledItems(*items, values); filled != *items)
            setListItems(value, filled);
    } else {
        // A record's `value` children lie directly in the property, whereas for other structured
        // values they are sought one level deeper, inside the first `value`.
        fillFromRoot(value, CalculatorVO::from(value) ? property : values.first());
    }

    // An object has been changed through its pointer. Anything else in `value` is a copy, which
    // has no effect until it is written to the target.
    if (!value.value<QObject*>())
        ObjectUtils::updateProperty(target, name, value);
}

void fillFromValue(QVariant& target, const QDomElement& value)
{
    for (const QDomElement& vars : XmlUtils::children(value, VARS)) {
        for (const QDomElement& property : XmlUtils::children(vars, PROPERTY))
            fillProperty(target, property);
    }
}

void fillFromRoot(QVariant& target, const QDomElement& root)
{
    for (const QDomElement& value : XmlUtils::children(root, VALUE))
        fillFromValue(target, value);
}

/// A QDomNodeList would search the whole tree anew for each of its items.
QDomElement firstPropertyBelow(const QDomElement& parent)
{
    // The search is depth first in document order, and a match is returned before its own children
    // are looked at. An element in a namespace is no match, but the search still goes on inside
    // it.
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == PROPERTY && child.namespaceURI().isEmpty())
            return child;
        if (const QDomElement found = firstPropertyBelow(child); !found.isNull())
            return found;
    }
    return {};
}

} // namespace

QDomElement XMLSerialiser::encodeXML(const CalculatorVO& record, const QString& name,
                                     const QString& kind)
{
    QDomDocument document;
    const QDomElement vars = varsOf(document, record, kind);
    if (name.isEmpty()) {
        document.appendChild(vars);
    } else {
        const QDomNode root = append(document, document, PROPERTY, NAME, name);
        appendValue(document, root, NO_POSITION).appendChild(vars);
    }
    // The returned handle keeps the element and its children alive after the local document is
    // gone.
    return document.documentElement();
}

// The element has to hold the `value` children itself, like the root that encodeXML writes when it
// is given a name. From a bare `vars` root nothing is filled.
void XMLSerialiser::decodeXML(const QDomElement& element, QObject* target, bool)
{
    // The holder carries just the pointer, so filling it changes the target itself.
    QVariant holder = QVariant::fromValue(target);
    fillFromRoot(holder, element);
}

QDomElement XMLSerialiser::findRecord(const QDomElement& element)
{
    // The element itself is not considered, even if it is a `v`. Given a record's own root, this
    // would return the first property inside it.
    if (const QDomElement record = firstPropertyBelow(element); !record.isNull())
        return record;
    throw Error("The XML data holds no record.");
}

} // namespace kit

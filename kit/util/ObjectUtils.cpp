#include "kit/util/ObjectUtils.h"

#include "kit/util/CollectionUtils.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/core/Binding.h"
#include "platform/core/ListModel.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"
#include "platform/text/Json.h"

#include <QMetaProperty>

#include <cmath>
#include <optional>

namespace kit {

namespace {

const QMetaObject* gadgetClassOf(const QVariant& value)
{
    const QMetaType type = value.metaType();
    return type.flags().testFlag(QMetaType::IsGadget) ? type.metaObject() : nullptr;
}

/// The index that `name` spells, if the object is a list that has such an element.
std::optional<int> elementIndex(const QVariant& object, const QString& name)
{
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    const auto items = isIndex ? platform::listItems(object) : std::nullopt;
    return items && index >= 0 && index < items->size() ? std::optional(index) : std::nullopt;
}

/// Writes a property that the object has. Tells whether the variant itself has changed.
bool write(QVariant& object, const QString& name, const QVariant& value)
{
    if (const std::optional<int> index = elementIndex(object, name)) {
        QVariantList items = *platform::listItems(object);
        items[*index] = value;
        platform::setListItems(object, items);
        return !platform::asListModel(object);
    }
    if (QObject* target = platform::objectIn(object)) {
        target->setProperty(qUtf8Printable(name), value);
        return false;
    }
    if (const QMetaObject* gadget = gadgetClassOf(object)) {
        return gadget->property(gadget->indexOfProperty(qUtf8Printable(name)))
            .writeOnGadget(object.data(), value);
    }

    QVariantMap entries = object.toMap();
    entries.insert(name, value);
    object = entries;
    return true;
}

} // namespace

void ObjectUtils::updateProperty(QObject* target, const QString& chain, const QVariant& value,
                                 int index)
{
    QVariant object = QVariant::fromValue(target);
    updateProperty(object, chain, value, index);
}

void ObjectUtils::updateProperty(QVariant& target, const QString& chain, const QVariant& value,
                                 int index)
{
    QVariantList segments = QVariant(chain.split('.')).toList();
    if (index != -1)
        segments.insert(1, index);
    setProperty(-1, segments.size(), target, segments, value);
}

void ObjectUtils::updatePropertyAlphaNumericChain(QVariant& target, const QString& chain,
                                                  const QVariant& value)
{
    const QVariantList segments = getAlphaNumericArrayFromPropertyChain(chain);
    setProperty(-1, segments.size(), target, segments, value);
}

QVariant ObjectUtils::getPropertyFromPropertyChain(const QVariant& target, const QString& chain)
{
    const QVariantList segments = getAlphaNumericArrayFromPropertyChain(chain);
    return getProperty(-1, segments.size(), target, segments);
}

QVariant ObjectUtils::getProperty(qsizetype position, qsizetype count, const QVariant& object,
                                  const QVariantList& segments)
{
    const qsizetype next = position + 1;
    const QVariant found = getObjectReference(object, segments.value(next).toString());
    if (platform::isNone(found))
        return {};
    return next + 1 >= count ? found : getProperty(next, count, found, segments);
}

bool ObjectUtils::setProperty(qsizetype position, qsizetype count, QVariant& object,
                              const QVariantList& segments, const QVariant& value)
{
    const qsizetype next = position + 1;
    const QString name = segments.value(next).toString();
    if (!hasProperty(object, name))
        return false;
    if (next + 1 >= count)
        return write(object, name, value);

    QVariant inner = getObjectReference(object, name);
    return setProperty(next, count, inner, segments, value) && write(object, name, inner);
}

bool ObjectUtils::hasProperty(const QVariant& object, const QString& name)
{
    if (elementIndex(object, name))
        return true;
    if (const QObject* holder = platform::objectIn(object)) {
        return holder->metaObject()->indexOfProperty(qUtf8Printable(name)) >= 0
            || holder->dynamicPropertyNames().contains(name.toUtf8());
    }
    if (const QMetaObject* gadget = gadgetClassOf(object))
        return gadget->indexOfProperty(qUtf8Printable(name)) >= 0;
    if (object.typeId() == QMetaType::QVariantHash)
        return static_cast<const QVariantHash*>(object.constData())->contains(name);
    return object.toMap().contains(name);
}

QVariant ObjectUtils::getObjectReference(const QVariant& object, const QString& name)
{
    const std::optional<int> index = elementIndex(object, name);
    return index ? platform::listItems(object)->at(*index) : platform::readProperty(object, name);
}

QVariantList ObjectUtils::getAlphaNumericArrayFromPropertyChain(const QString& chain)
{
    QVariantList segments;
    for (const QString& segment : chain.split('.')) {
        const double number = platform::toNumber(segment);
        segments.append(std::isnan(number) ? QVariant(segment) : platform::toInt32(number));
    }
    return segments;
}

QString ObjectUtils::getRoot(const QString& chain)
{
    return chain.section('.', 0, 0);
}

QMetaType ObjectUtils::getClass(const QVariant& value)
{
    const QObject* object = platform::objectIn(value);
    return object ? object->metaObject()->metaType() : value.metaType();
}

bool ObjectUtils::isPrimitive(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool || platform::isNumber(value)
        || platform::isText(value);
}

bool ObjectUtils::isMap(const QVariant& value)
{
    return value.canConvert<QVariantMap>();
}

QStringList ObjectUtils::getUndefinedResultProperties(const QStringList& defined, QStringList names)
{
    names.removeIf([&](const QString& name) { return defined.contains(name); });
    return names;
}

QStringList ObjectUtils::getUndefinedVariableNames(const QVariant& object, QStringList names)
{
    names.removeIf([&](const QString& name) { return hasProperty(object, name); });
    return names;
}

QString ObjectUtils::toJSONSorted(const QVariantMap& object, bool numeric, bool descending)
{
    platform::ListModel<NameValuePairVO> entries;
    for (const auto& [key, value] : object.asKeyValueRange())
        entries.append(NameValuePairVO(key, value));
    platform::SortedList sorted(&entries);
    CollectionUtils::sortArrayCollection(sorted, "name", numeric, descending);

    QStringList written;
    for (int row = 0; row < sorted.rowCount(); ++row) {
        const auto [name, value] = sorted.get(row).value<NameValuePairVO>();
        written.append(
            '"' + name
            + "\":" + (isPrimitive(value) ? platform::toText(value) : platform::toJsonText(value)));
    }
    return '{' + written.join(',') + '}';
}

} // namespace kit

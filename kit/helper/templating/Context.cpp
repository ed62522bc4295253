#include "kit/helper/templating/Context.h"

#include "kit/util/ObjectUtils.h"
#include "platform/core/Binding.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <optional>

namespace kit::templating {

namespace {

/// None if the value has no such member and, being no map or list, cannot have one.
std::optional<QVariant> memberOf(const QVariant& value, const QString& name)
{
    // Most views are maps or plain values, which need no search for what kind of value they are.
    if (value.typeId() == QMetaType::QVariantMap)
        return static_cast<const QVariantMap*>(value.constData())->value(name);
    if (ObjectUtils::isPrimitive(value)) {
        if (name == "length" && platform::isText(value))
            return value.toString().size();
        return std::nullopt;
    }
    // Looked up for each item of a long list, a member of another must not copy it.
    if (const std::optional<qsizetype> size = platform::listSize(value)) {
        if (name == "length")
            return *size;
        bool isIndex = false;
        const std::optional<QVariant> item = platform::listItem(value, name.toInt(&isIndex));
        return isIndex && item ? *item : platform::readProperty(value, name);
    }
    if (ObjectUtils::isMap(value) || ObjectUtils::hasProperty(value, name))
        return ObjectUtils::getObjectReference(value, name);
    return std::nullopt;
}

QVariant followDottedName(QVariant value, const QString& name, const QStringList& parts)
{
    for (const QString& part : parts) {
        if (!platform::isTruthy(value))
            break;
        const std::optional<QVariant> member = memberOf(value, part);
        if (!member) {
            throw platform::Error(
                QString(R"(Error in mustache template - there is no "%1" along "%2".)")
                    .arg(part, name));
        }
        value = *member;
    }
    return value;
}

/// `parts`: those of a dotted name, or none.
QVariant valueIn(const QVariant& view, const QString& name, const QStringList& parts)
{
    return parts.isEmpty() ? memberOf(view, name).value_or(QVariant())
                           : followDottedName(view, name, parts);
}

} // namespace

Context::Context(const QVariant& view, std::shared_ptr<Context> parent)
    : m_view(platform::isTruthy(view) ? view : QVariantMap())
    , m_parent(std::move(parent))
{
}

std::shared_ptr<Context> Context::make(const QVariant& view)
{
    const auto context = view.value<std::shared_ptr<Context>>();
    return context ? context : std::make_shared<Context>(view);
}

std::shared_ptr<Context> Context::push(const QVariant& view)
{
    return std::make_shared<Context>(view, shared_from_this());
}

QVariant Context::lookup(const QString& name, qsizetype* searched)
{
    QVariant value = m_cache.value(name);
    if (!platform::isTruthy(value)) {
        value = search(name, searched);
        m_cache.insert(name, value);
    }
    const auto callable = value.value<Callable>();
    return callable ? callable({m_view}) : value;
}

QVariant Context::search(const QString& name, qsizetype* searched) const
{
    if (name == ".")
        return m_view;

    const QStringList parts = name.contains('.') ? name.split('.') : QStringList();
    QVariant value;
    for (const Context* level = this; level; level = level->m_parent.get()) {
        if (searched)
            *searched += std::max<qsizetype>(1, parts.size());
        value = valueIn(level->m_view, name, parts);
        if (!platform::isNone(value))
            break;
    }
    return value;
}

} // namespace kit::templating

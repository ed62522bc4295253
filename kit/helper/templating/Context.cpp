#include "kit/helper/templating/Context.h"

#include "kit/util/ObjectUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <optional>

namespace kit::templating {

namespace {

/// None if the value has no such member and, being no map or list, cannot have one.
std::optional<QVariant> memberOf(const QVariant& value, const QString& name)
{
    const std::optional<QVariantList> items = platform::listItems(value);
    if (name == "length" && (items || platform::isText(value)))
        return items ? items->size() : value.toString().size();
    if (items || ObjectUtils::isMap(value) || ObjectUtils::hasProperty(value, name))
        return ObjectUtils::getObjectReference(value, name);
    return std::nullopt;
}

QVariant followDottedName(QVariant value, const QString& name)
{
    for (const QString& part : name.split('.')) {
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

QVariant Context::lookup(const QString& name)
{
    QVariant value = m_cache.value(name);
    if (!platform::isTruthy(value)) {
        value = name == "." ? m_view : search(name);
        m_cache.insert(name, value);
    }
    const auto callable = value.value<Callable>();
    return callable ? callable({m_view}) : value;
}

QVariant Context::search(const QString& name) const
{
    QVariant value;
    for (const Context* level = this; level && platform::isNone(value);
         level = level->m_parent.get()) {
        value = name.contains('.') ? followDottedName(level->m_view, name)
                                   : memberOf(level->m_view, name).value_or(QVariant());
    }
    return value;
}

} // namespace kit::templating

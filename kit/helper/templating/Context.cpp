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

QVariant valueIn(const QVariant& view, const QString& name)
{
    return name.contains('.') ? followDottedName(view, name)
                              : memberOf(view, name).value_or(QVariant());
}

} // namespace

Context::Context(const QVariant& view, std::shared_ptr<Context> parent, bool isNew)
    : m_view(platform::isTruthy(view) ? view : QVariantMap())
    , m_parent(std::move(parent))
    , m_newest(isNew || !m_parent ? this : m_parent->m_newest)
{
}

std::shared_ptr<Context> Context::make(const QVariant& view)
{
    const auto context = view.value<std::shared_ptr<Context>>();
    return context ? context : std::make_shared<Context>(view);
}

std::shared_ptr<Context> Context::push(const QVariant& view, bool isNew)
{
    return std::make_shared<Context>(view, shared_from_this(), isNew);
}

QVariant Context::lookup(const QString& name, bool* isOwn)
{
    QVariant value = m_cache.value(name);
    if (platform::isTruthy(value)) {
        // The value found before stands; only where it comes from is asked.
        if (isOwn)
            search(name, isOwn);
    } else {
        value = search(name, isOwn);
        m_cache.insert(name, value);
    }
    const auto callable = value.value<Callable>();
    return callable ? callable({m_view}) : value;
}

bool Context::bringsInFirst(const Token* token)
{
    Context& newest = *m_newest;
    // Most bring in one template at most, and so need no set.
    if (!newest.m_firstBroughtIn || newest.m_firstBroughtIn == token)
        return std::exchange(newest.m_firstBroughtIn, token) != token;
    const qsizetype count = newest.m_broughtIn.size();
    newest.m_broughtIn.insert(token);
    return newest.m_broughtIn.size() > count;
}

QVariant Context::search(const QString& name, bool* isOwn) const
{
    if (isOwn)
        *isOwn = true;
    if (name == ".")
        return m_view;

    QVariant value = valueIn(m_view, name);
    for (const Context* level = m_parent.get(); level && platform::isNone(value);
         level = level->m_parent.get()) {
        value = valueIn(level->m_view, name);
        if (isOwn)
            *isOwn = false;
    }
    return value;
}

} // namespace kit::templating

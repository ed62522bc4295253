#include "kit/helper/templating/Context.h"

#include "kit/helper/templating/Value.h"
#include "platform/core/Error.h"

namespace kit::templating {

namespace {

QVariant followDottedName(QVariant value, const QString& name, const QStringList& parts)
{
    for (const QString& part : parts) {
        const Value current(value);
        if (!current.isTruthy())
            break;
        const std::optional<QVariant> member = current.member(part);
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
    return parts.isEmpty() ? Value(view).member(name).value_or(QVariant())
                           : followDottedName(view, name, parts);
}

} // namespace

Context::Context(const QVariant& view, std::shared_ptr<Context> parent)
    : m_item(view)
    , m_view(Value(view).isTruthy() ? view : QVariantMap())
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
    // What "." gives cannot change, so it needs no room in the cache.
    const QStringList parts = name.contains('.') && name != "." ? name.split('.') : QStringList();
    const QVariant value = name == "." ? m_item : find(name, parts, searched);
    if (Value(value).kind() == Value::Kind::Callable)
        return static_cast<const Callable*>(value.constData())->operator()({m_view});
    return value;
}

QVariant Context::find(const QString& name, const QStringList& parts, qsizetype* searched)
{
    // A falsy value is looked up again each time, and so needs no room in the cache either.
    if (const auto cached = m_cache.constFind(name); cached != m_cache.cend())
        return *cached;
    const QVariant value = search(name, parts, searched);
    if (Value(value).isTruthy())
        m_cache.insert(name, value);
    return value;
}

QVariant Context::search(const QString& name, const QStringList& parts, qsizetype* searched)
{
    if (searched)
        *searched += std::max<qsizetype>(1, parts.size());
    // A falsy value is looked up again through the chain, but an object is read for it once: it
    // takes a time that grows with its dynamic properties to find that it lacks one.
    QVariant value;
    if (const auto read = m_falsyReads.constFind(name); read != m_falsyReads.cend()) {
        value = *read;
    } else {
        value = valueIn(m_view, name, parts);
        if (!Value(value).isTruthy() && Value(m_view).kind() == Value::Kind::Object)
            m_falsyReads.insert(name, value);
    }
    // An outer view is read through its own context, which keeps what it found.
    return Value(value).kind() != Value::Kind::None || !m_parent
        ? value
        : m_parent->find(name, parts, searched);
}

} // namespace kit::templating

#include "kit/helper/templating/Context.h"

#include "kit/helper/templating/Render.h"
#include "kit/helper/templating/Value.h"
#include "platform/core/Error.h"
#include "platform/text/Conversions.h"

namespace kit::templating {

namespace {

/// A view searched for a name takes about as long as two tokens rendered.
constexpr qsizetype STEPS_OF_A_SEARCH = 2;
/// A read through a getter or a callable takes about as long as a token rendered, and then a step
/// for so many items or characters of the value, which it may have made or copied: an item takes
/// about a quarter of a step's time.
constexpr qsizetype STEPS_OF_A_READ = 1;
constexpr qsizetype ITEMS_OF_A_STEP = 4;
constexpr qsizetype CHARACTERS_OF_A_STEP = 256;

template <typename T>
bool isDetached(const QVariant& value)
{
    return static_cast<const T*>(value.constData())->isDetached();
}

/// Whether a text, a byte array or one of Qt's variant lists or maps shares its data with another
/// holder than this value.
bool sharesItsData(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return !isDetached<QString>(value);
    case QMetaType::QByteArray:
        return !isDetached<QByteArray>(value);
    case QMetaType::QVariantList:
        return !isDetached<QVariantList>(value);
    case QMetaType::QStringList:
        return !isDetached<QStringList>(value);
    case QMetaType::QVariantMap:
        return !isDetached<QVariantMap>(value);
    case QMetaType::QVariantHash:
        return !isDetached<QVariantHash>(value);
    default:
        return false;
    }
}

/// A getter or a callable may make its value anew or copy it at each read, in a time that grows
/// with what the value holds; one that shares its data with what holds it took no such time.
void spendOnRead(Render* render, const QVariant& read)
{
    if (!render)
        return;
    if (sharesItsData(read))
        return render->budget.spend(STEPS_OF_A_READ);
    const Value value(read);
    render->budget.spend(STEPS_OF_A_READ + value.size() / ITEMS_OF_A_STEP
                         + value.length() / CHARACTERS_OF_A_STEP);
}

/// An object's or a gadget's member comes from its getter.
std::optional<QVariant> memberOf(const Value& value, const QString& name, Render* render)
{
    if (!render || value.kind() != Value::Kind::Object)
        return value.member(name);
    QObject* object = platform::objectIn(value.variant());
    std::optional<QVariant> member =
        object ? render->properties.member(object, name) : value.member(name);
    if (member)
        spendOnRead(render, *member);
    return member;
}

QVariant followDottedName(QVariant value, const QString& name, const QStringList& parts,
                          Render* render)
{
    for (const QString& part : parts) {
        const Value current(value);
        if (!current.isTruthy())
            break;
        const std::optional<QVariant> member = memberOf(current, part, render);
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
QVariant valueIn(const QVariant& view, const QString& name, const QStringList& parts,
                 Render* render)
{
    return parts.isEmpty() ? memberOf(Value(view), name, render).value_or(QVariant())
                           : followDottedName(view, name, parts, render);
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

QVariant Context::lookup(const QString& name, Render* render)
{
    // What "." gives cannot change, so it needs no room in the cache.
    const QStringList parts = name.contains('.') && name != "." ? name.split('.') : QStringList();
    const QVariant value = name == "." ? m_item : find(name, parts, render);
    if (Value(value).kind() != Value::Kind::Callable)
        return value;
    QVariant result = static_cast<const Callable*>(value.constData())->operator()({m_view});
    spendOnRead(render, result);
    return result;
}

QVariant Context::find(const QString& name, const QStringList& parts, Render* render)
{
    if (const QVariant* cached = m_cache.find(name))
        return *cached;

    // An outer view is read through its own context's cache, which keeps what that view gave. The
    // contexts between them keep nothing, so that a lookup keeps no more than two values.
    QVariant value;
    // What a cache keeps is truthy.
    bool isTruthy = false;
    for (Context* context = this; context; context = context->m_parent.get()) {
        if (context != this) {
            if (const QVariant* cached = context->m_cache.find(name)) {
                value = *cached;
                isTruthy = true;
                break;
            }
        }
        if (render)
            render->budget.spend(STEPS_OF_A_SEARCH * std::max<qsizetype>(1, parts.size()));
        value = valueIn(context->m_view, name, parts, render);
        if (const Value read(value); read.kind() != Value::Kind::None) {
            isTruthy = read.isTruthy();
            if (context != this && isTruthy)
                context->m_cache.insert(name, value);
            break;
        }
    }
    if (isTruthy)
        m_cache.insert(name, value);
    return value;
}

const QVariant* Context::Cache::find(const QString& name) const
{
    if (!m_many.isEmpty()) {
        const auto found = m_many.constFind(name);
        return found == m_many.cend() ? nullptr : &*found;
    }
    const auto found =
        std::ranges::find_if(m_few, [&](const auto& entry) { return entry.first == name; });
    return found == m_few.cend() ? nullptr : &found->second;
}

void Context::Cache::insert(const QString& name, const QVariant& value)
{
    if (m_few.size() < FEW && m_many.isEmpty()) {
        m_few.append({name, value});
        return;
    }
    for (const auto& [each, held] : m_few)
        m_many.insert(each, held);
    m_few.clear();
    m_many.insert(name, value);
}

} // namespace kit::templating

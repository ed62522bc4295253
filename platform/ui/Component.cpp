/*
 * Resolves an item's named styles and puts off its work until Qt's polish step. Setters and style
 * changes end in invalidateProperties(), which marks the item and asks for a polish;
 * updatePolish() then builds the children if that is still to do, commits, measures and lays out.
 * The resolved styles and the selectors are caches, filled when first read and dropped when
 * something they depend on changes. A change to an inheriting style also travels down to the
 * components inside. The constructor already asks for stage(), so a Stage must exist first.
 */
#include "platform/ui/Component.h"

#include "platform/core/Error.h"
#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Stage.h"

namespace platform {

namespace {

/// The class's name without its namespace, and without the suffix that QML gives its subclasses.
QString selectorOf(const QMetaObject& type)
{
    // "platform::Label_QMLTYPE_7" is cut to "Label_QMLTYPE_7" and then to "Label".
    return QString(type.className()).section("::", -1).section("_QML", 0, 0);
}

const Component* containerOf(const QQuickItem& item)
{
    for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (const auto* container = qobject_cast<const Component*>(parent))
            return container;
    }
    return nullptr;
}

/// Visits the components inside the item that no other component lies around.
void forInnerComponents(const QQuickItem& item, const std::function<void(Component&)>& visit)
{
    // A visit can run handlers that delete a sibling. The guarded pointer then reads as null, and
    // both branches pass over it.
    const QList<QQuickItem*> items = item.childItems();
    for (const auto& child : QList<QPointer<QQuickItem>>(items.begin(), items.end())) {
        if (auto* component = qobject_cast<Component*>(child))
            visit(*component);
        else if (child)
            forInnerComponents(*child, visit);
    }
}

} // namespace

Component::Component(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(&stage().styles(), &StyleManager::ruleChanged, this,
            [this](const QString& selector, const QString& name) {
                if (selectors().contains(selector) || selector == StyleManager::GLOBAL)
                    refreshStyles(name);
            });
    invalidateProperties();
}

void Component::initialize()
{
    // The flag goes up before any hook runs, so a nested call returns at once. If createChildren()
    // throws, it stays up and the children are not tried again.
    if (std::exchange(m_initialized, true))
        return;
    m_resolvedStyles.reset();
    emit preinitialized();
    createChildren();
    emit initialized();
    invalidateProperties();
}

void Component::invalidateProperties()
{
    m_invalid = true;
    polish();
}

void Component::validateNow()
{
    // A commit may invalidate the component again, hence the loop. It ends only when a commit
    // leaves the flag down.
    while (m_invalid)
        updatePolish();
    forInnerComponents(*this, &Component::validateNow);
}

void Component::setStyleName(const QString& styleName)
{
    m_selectors.reset();
    if (updateAndNotify(this, m_styleName, styleName, &Component::styleNameChanged))
        refreshStyles({});
}

std::optional<double> Component::numberStyle(const QString& name) const
{
    const QVariant value = getStyle(name);
    // NaN counts as no number, just like a style that is not set.
    if (!isNumber(value) || qIsNaN(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

void Component::setStyle(const QString& name, const QVariant& value)
{
    if (value.isValid())
        m_ownStyles.insert(name, value);
    else
        m_ownStyles.remove(name);
    refreshStyles(name);
}

void Component::addOwnStyles(const QVariantMap& styles)
{
    // This merges: own styles that the map does not name keep their values.
    for (const auto& [name, value] : styles.asKeyValueRange())
        setStyle(name, value);
}

void Component::componentComplete()
{
    // A subclass in QML names itself only once it is made.
    m_selectors.reset();
    QQuickItem::componentComplete();
    guarded([this] { initialize(); });
}

void Component::updatePolish()
{
    if (!m_invalid)
        return;
    guarded([this] { initialize(); });
    // Cleared after initialize(), which raises it, and before the commit, so that a setter called
    // there can raise it again for another round.
    m_invalid = false;
    guarded([this] {
        commitProperties();
        measure();
        updateDisplayList(size());
        if (!std::exchange(m_created, true))
            emit creationComplete();
        emit updateComplete();
    });
}

void Component::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidateProperties();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Without cached styles nothing has been read yet, and the next read resolves them in the new
    // place anyway.
    if (change != ItemSceneChange || !data.window || !m_resolvedStyles)
        return;

    // Styles that were read outside the tree lack what is inherited.
    const QVariantMap before = *std::exchange(m_resolvedStyles, std::nullopt);
    if (resolvedStyles() != before)
        refreshStyles({});
}

/// From the weakest to the strongest.
const QStringList& Component::selectors() const
{
    if (m_selectors)
        return *m_selectors;
    QStringList selectors;
    // The walk goes from the most derived class up and stops short of Component. A Button directly
    // under SkinnableComponent with the style name "big red" gives SkinnableComponent, Button,
    // .big, .red.
    for (auto* type = metaObject(); type != &staticMetaObject; type = type->superClass())
        selectors.prepend(selectorOf(*type));
    for (const QString& name : m_styleName.split(' ', Qt::SkipEmptyParts))
        selectors.append('.' + name);
    return m_selectors.emplace(std::move(selectors));
}

const QVariantMap& Component::resolvedStyles() const
{
    if (m_resolvedStyles)
        return *m_resolvedStyles;

    const StyleManager& manager = stage().styles();
    // Each insert overwrites the one before, so the order is the precedence: 12 from the global
    // rule, 14 from the container and 16 from a class rule resolve to 16.
    QVariantMap styles = manager.rule(StyleManager::GLOBAL);
    if (const Component* container = containerOf(*this)) {
        for (const QString& name : manager.inheritingStyles()) {
            if (const QVariant value = container->getStyle(name); value.isValid())
                styles.insert(name, value);
        }
    }
    for (const QString& selector : selectors())
        styles.insert(manager.rule(selector));
    styles.insert(m_ownStyles);
    return m_resolvedStyles.emplace(styles);
}

void Component::refreshStyles(const QString& name)
{
    // The cache goes first, so that styleChanged() and the bindings read new values. The inner
    // components follow last, as they resolve through this one.
    m_resolvedStyles.reset();
    guarded([&] { styleChanged(name); });
    emit stylesChanged();
    invalidateProperties();
    if (name.isEmpty() || stage().styles().inheritingStyles().contains(name))
        forInnerComponents(*this, [&](Component& inner) { inner.refreshStyles(name); });
}

} // namespace platform

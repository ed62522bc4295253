#include "platform/ui/AccessibleScope.h"

#include "platform/ui/navigation/View.h"

#include <QAccessibleObject>
#include <QQuickWindow>

#include <algorithm>

namespace platform {

namespace {

/// Qt goes on handing out the interface of an item that had one before it was marked as ignored.
bool isIgnored(const QQuickItem& item)
{
    return std::ranges::any_of(item.children(), [](const QObject* child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

void collectOffered(const QList<QQuickItem*>& items, QList<QQuickItem*>& offered)
{
    for (QQuickItem* item : items) {
        const auto* view = qobject_cast<View*>(item);
        if (!item->isVisible() || (view && !view->isActive()))
            continue;
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        if (accessible && accessible->role() != QAccessible::NoRole && !isIgnored(*item))
            offered.append(item);
        else
            collectOffered(item->childItems(), offered);
    }
}

class ScopeInterface final : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return scope().window(); }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && window() ? window()->title() : QString();
    }

    QRect rect() const override { return window() ? window()->geometry() : QRect(); }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(window());
    }

    int childCount() const override { return int(scope().offeredItems().size()); }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(scope().offeredItems().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(scope().offeredItems().indexOf(qobject_cast<QQuickItem*>(child->object())));
    }

private:
    const AccessibleScope& scope() const { return *static_cast<AccessibleScope*>(object()); }
};

} // namespace

void AccessibleScope::installInterface()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        return qobject_cast<AccessibleScope*>(object) ? new ScopeInterface(object) : nullptr;
    });
}

QList<QQuickItem*> AccessibleScope::offeredItems() const
{
    QList<QQuickItem*> items = childItems();
    if (m_modalItem && m_modalItem->parentItem()) {
        items = m_modalItem->parentItem()->childItems();
        items = items.sliced(items.indexOf(m_modalItem));
    }
    QList<QQuickItem*> offered;
    collectOffered(items, offered);
    return offered;
}

} // namespace platform

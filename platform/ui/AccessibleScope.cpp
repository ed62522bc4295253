#include "platform/ui/AccessibleScope.h"

#include "platform/core/AccessibleAttachment.h"
#include "platform/ui/controls/PressableBase.h"
#include "platform/ui/navigation/View.h"

#include <QAccessibleObject>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace platform {

namespace {

/// A property of the item's `Accessible` attachment.
QVariant attached(const QObject& item, const char* name)
{
    const QObject* attachment = accessibleAttachment(&item);
    return attachment ? attachment->property(name) : QVariant();
}

/// Qt goes on handing out the interface of an item that had one before it was marked as ignored.
bool isAccessible(QQuickItem& item)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && accessible->role() != QAccessible::NoRole
        && !attached(item, "ignored").toBool();
}

void collectOffered(const QList<QQuickItem*>& items, QList<QQuickItem*>& offered)
{
    for (QQuickItem* item : items) {
        const auto* view = qobject_cast<View*>(item);
        if (!item->isVisible() || (view && !view->isActive()))
            continue;
        if (isAccessible(*item))
            offered.append(item);
        else
            collectOffered(item->childItems(), offered);
    }
}

/// An item's place on the screen and in the tree.
class ItemInterface : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QWindow* window() const override { return item().window(); }

    QRect rect() const override
    {
        return QRectF(item().mapToGlobal({0, 0}), item().size()).toRect();
    }

    QAccessibleInterface* parent() const override
    {
        for (QQuickItem* above = item().parentItem(); above; above = above->parentItem()) {
            if (isAccessible(*above))
                return QAccessible::queryAccessibleInterface(above);
        }
        return QAccessible::queryAccessibleInterface(window());
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(children().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children().indexOf(qobject_cast<QQuickItem*>(child->object())));
    }

    /// The role that a control or a group names in its property `role`, which exists before Qt
    /// first asks for the interface.
    QAccessible::Role role() const override
    {
        return QAccessible::Role(item().property("role").toInt());
    }

    /// The name and description that the item's `Accessible` attachment gives.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return attached(item(), "name").toString();
        return kind == QAccessible::Description ? attached(item(), "description").toString()
                                                : QString();
    }

protected:
    QQuickItem& item() const { return *static_cast<QQuickItem*>(object()); }

    /// Whether it has the focus, is hidden, or lies wholly outside the window or what clips it.
    QAccessible::State placeState() const
    {
        QAccessible::State state;
        // A screen that holds the focus has it only while none of its controls does.
        state.focused = window() && item().window()->activeFocusItem() == &item();
        state.invisible = !item().isVisible();
        state.offscreen = !window() || visibleRect().isEmpty();
        return state;
    }

    virtual QList<QQuickItem*> children() const
    {
        QList<QQuickItem*> offered;
        collectOffered(item().childItems(), offered);
        return offered;
    }

private:
    /// The part of the item that is not scrolled away or outside the window, in the scene.
    QRectF visibleRect() const
    {
        QRectF visible = item().mapRectToScene(item().boundingRect());
        for (const QQuickItem* above = item().parentItem(); above; above = above->parentItem()) {
            if (above->clip())
                visible &= above->mapRectToScene(above->boundingRect());
        }
        return visible & QRectF(QPointF(), window()->size());
    }
};

class ScopeInterface final : public ItemInterface {
public:
    using ItemInterface::ItemInterface;

    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && window() ? window()->title() : QString();
    }

protected:
    QList<QQuickItem*> children() const override
    {
        const auto* scope = qobject_cast<const AccessibleScope*>(object());
        return scope ? scope->offeredItems() : QList<QQuickItem*>();
    }
};

/// A group of controls: a dialog, a tab list, a table, or a scrolling pane that is a tab stop. Qt's
/// own interface would offer all that it holds, hidden or not.
class GroupInterface final : public ItemInterface {
public:
    using ItemInterface::ItemInterface;

    /// Qt asks for an item's interface as soon as its `Accessible` attachment is made, before the
    /// attachment has a role, and keeps that answer; so a group names its role in a property of its
    /// own, as a Pressable does.
    static bool isGroup(const QObject& object)
    {
        return object.isQuickItemType() && object.property("role").isValid();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = placeState();
        state.focusable = item().activeFocusOnTab();
        state.modal = role() == QAccessible::Dialog;
        return state;
    }
};

/// A screen, named by its title, so that a screen reader says which screen has come when it takes
/// the focus.
class ViewInterface final : public ItemInterface {
public:
    using ItemInterface::ItemInterface;

    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return placeState(); }

    QString text(QAccessible::Text kind) const override
    {
        // Asked while the item is being destroyed, after the screen's own part is gone.
        const auto* view = qobject_cast<const View*>(object());
        return kind == QAccessible::Name && view ? view->title : QString();
    }
};

/// Qt's own interface calls every Pressable a plain button, be it a tab, a link or a radio button.
class PressableInterface final : public ItemInterface, public QAccessibleActionInterface {
public:
    using ItemInterface::ItemInterface;

    QAccessible::State state() const override
    {
        QAccessible::State state = placeState();
        state.focusable = true;
        state.disabled = !item().isEnabled();
        state.selected = attached(item(), "selected").toBool();
        state.checkable = attached(item(), "checkable").toBool();
        state.checked = attached(item(), "checked").toBool();
        state.expandable = item().property("isExpandable").toBool();
        state.expanded = state.expandable && item().property("isExpanded").toBool();
        state.collapsed = state.expandable && !state.expanded;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override
    {
        if (!item().isEnabled() || !item().isVisible())
            return;
        if (action == pressAction())
            QMetaObject::invokeMethod(&item(), "clicked");
        else if (action == setFocusAction())
            item().forceActiveFocus(Qt::TabFocusReason);
    }
};

} // namespace

void AccessibleScope::installInterface()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (qobject_cast<AccessibleScope*>(object))
            return new ScopeInterface(object);
        if (qobject_cast<PressableBase*>(object) && object->property("role").isValid())
            return new PressableInterface(object);
        if (qobject_cast<View*>(object))
            return new ViewInterface(object);
        if (object && GroupInterface::isGroup(*object))
            return new GroupInterface(object);
        return nullptr;
    });
}

void AccessibleScope::attachTo(QQuickItem& item)
{
    static const QMetaObject* const attachment =
        QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (attachment)
        qmlAttachedPropertiesObject(&item, qmlAttachedPropertiesFunction(&item, attachment));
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

/*
 * Ties the work that an item puts off to the time its screen is on display, by way of the nearest
 * View among the item and its parents.
 */
#include "platform/ui/navigation/View.h"

#include "platform/core/CallLater.h"

namespace platform {

View* viewOf(const QObject* item)
{
    for (auto* each = qobject_cast<const QQuickItem*>(item); each; each = each->parentItem()) {
        if (auto* view = qobject_cast<View*>(const_cast<QQuickItem*>(each)))
            return view;
    }
    return nullptr;
}

QObject* whileShown(QObject* item)
{
    View* view = viewOf(item);
    if (!view)
        return item;
    return view->isActive() ? &view->displayLifetime() : nullptr;
}

void callLaterWhileShown(QObject* item, std::function<void()> work)
{
    // The owner covers a screen that leaves the display, the pointer an item that is destroyed
    // while its screen stays.
    callLater(whileShown(item), [item = QPointer(item), work = std::move(work)] {
        if (item)
            work();
    });
}

bool isShown(const QObject* item)
{
    const View* view = viewOf(item);
    return !view || view->isActive();
}

} // namespace platform

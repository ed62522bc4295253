#include "platform/ui/navigation/View.h"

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
    return view ? &view->displayLifetime() : item;
}

bool isShown(const QObject* item)
{
    const View* view = viewOf(item);
    return !view || view->isActive();
}

} // namespace platform

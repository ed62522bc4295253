/*
 * Finds an item's accessibility object among its direct children by class name, which needs no
 * private Qt header.
 */
#include "platform/core/AccessibleAttachment.h"

#include <QObject>

namespace platform {

QObject* accessibleAttachment(const QObject* item)
{
    // A null item gives an empty list, and so null.
    for (QObject* child : item ? item->children() : QObjectList()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

} // namespace platform

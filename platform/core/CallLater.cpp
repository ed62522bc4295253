#include "platform/core/CallLater.h"

#include "platform/core/Error.h"

#include <QObject>

namespace platform {

void callLater(QObject* owner, std::function<void()> work)
{
    if (!owner)
        return;
    QMetaObject::invokeMethod(
        owner, [work = std::move(work)] { guarded(work); }, Qt::QueuedConnection);
}

} // namespace platform

#include "platform/device/Clock.h"

#include "platform/core/Error.h"

#include <QTimer>

namespace platform {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::singleShot(std::chrono::milliseconds delay, QObject* owner,
                             std::function<void()> work)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(timer, [timer, work = std::move(work)] {
        timer->deleteLater();
        guarded(work);
    });
    timer->start(delay);
}

} // namespace platform

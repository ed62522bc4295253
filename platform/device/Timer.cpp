#include "platform/device/Timer.h"

#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"

namespace platform {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> work)
{
    start(runtime().clock(), delay, std::move(work));
}

void Timer::start(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work)
{
    m_pending = std::make_unique<QObject>();
    clock.singleShot(delay, m_pending.get(), [this, work = std::move(work)] {
        // The work may start this timer again, or destroy it.
        m_pending.release()->deleteLater();
        work();
    });
}

} // namespace platform

#include "platform/device/Timer.h"

#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"

namespace platform {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> work)
{
    begin(runtime().clock(), delay, std::move(work), nullptr);
}

void Timer::start(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work)
{
    begin(clock, delay, std::move(work), nullptr);
}

void Timer::start(std::chrono::milliseconds delay, std::function<void()> work, QObject* owner)
{
    if (owner)
        begin(runtime().clock(), delay, std::move(work), owner);
    else
        stop();
}

void Timer::begin(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work,
                  QObject* owner)
{
    stop();
    // A child of the owner, so that the owner takes it along when it goes.
    m_pending = new QObject(owner);
    clock.singleShot(delay, m_pending, [this, work = std::move(work)] {
        // The work may start this timer again, or destroy it.
        std::exchange(m_pending, nullptr)->deleteLater();
        work();
    });
}

} // namespace platform

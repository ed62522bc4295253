#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

class Clock;

/// A one-shot timer that stops when it is started again or destroyed.
class Timer {
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    /// On the runtime's clock.
    void start(std::chrono::milliseconds delay, std::function<void()> work);
    void start(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work);
    void stop() { m_pending.reset(); }
    bool isRunning() const { return m_pending != nullptr; }

private:
    std::unique_ptr<QObject> m_pending;
};

} // namespace platform

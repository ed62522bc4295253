#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace platform {

class Clock;

/// A one-shot timer that stops when it is started again or destroyed, or when the owner that it
/// was started for goes.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    /// On the runtime's clock.
    void start(std::chrono::milliseconds delay, std::function<void()> work);
    void start(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work);
    /// For as long as the owner lives. Without one, the timer only stops.
    void start(std::chrono::milliseconds delay, std::function<void()> work, QObject* owner);

    void stop() { delete m_pending.data(); }
    bool isRunning() const { return m_pending != nullptr; }

private:
    void begin(Clock& clock, std::chrono::milliseconds delay, std::function<void()> work,
               QObject* owner);

    QPointer<QObject> m_pending;
};

} // namespace platform

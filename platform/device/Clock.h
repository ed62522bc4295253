#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

/// The one source of time and timers.
class Clock {
public:
    virtual ~Clock() = default;

    /// The current time in the device's zone.
    virtual QDateTime now() const = 0;

    /// Runs `work` after the delay, unless `owner` is destroyed first. Timer can also be stopped.
    virtual void singleShot(std::chrono::milliseconds delay, QObject* owner,
                            std::function<void()> work) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void singleShot(std::chrono::milliseconds delay, QObject* owner,
                    std::function<void()> work) override;
};

} // namespace platform

#pragma once

#include "platform/device/Clock.h"

#include <QPointer>

#include <map>
#include <optional>

namespace support {

/// A clock that stands still until a test advances it.
class ManualClock final : public platform::Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    void singleShot(std::chrono::milliseconds delay, QObject* owner,
                    std::function<void()> work) override;

    /// Changes what now() says, without running any timer.
    void setNow(const QDateTime& now) { m_start = now.addMSecs(-m_elapsed.count()); }

    /// Runs the timers that fall due, each at its own time and followed by what it deferred.
    void advance(std::chrono::milliseconds duration);

    /// None when no timer is running.
    std::optional<std::chrono::milliseconds> untilNextTimer() const;

private:
    struct Pending {
        QPointer<QObject> owner;
        std::function<void()> work;
    };

    QDateTime m_start = QDateTime::currentDateTime();
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Pending> m_pending;
};

/// Runs the deferred calls and deletions, and those that they cause in turn.
void runDeferredCalls();

} // namespace support

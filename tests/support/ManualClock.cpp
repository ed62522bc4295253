/*
 * Keeps timers sorted by due time and runs them only as a test advances the clock, delivering
 * posted calls in between.
 */
#include "tests/support/ManualClock.h"

#include "platform/core/Error.h"

#include <QCoreApplication>

namespace support {

void ManualClock::singleShot(std::chrono::milliseconds delay, QObject* owner,
                             std::function<void()> work)
{
    m_pending.emplace(m_elapsed + delay, Pending{owner, std::move(work)});
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    const auto end = m_elapsed + duration;
    runDeferredCalls();
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        // Taken out before it runs, so its work may set further timers. From 0 ms, advance(100)
        // runs a timer due at 40, and one that this sets with a delay of 50 still runs, at 90.
        const auto due = m_pending.extract(m_pending.begin());
        m_elapsed = due.key();
        if (due.mapped().owner)
            platform::guarded(due.mapped().work);
        runDeferredCalls();
    }
    m_elapsed = end;
}

std::optional<std::chrono::milliseconds> ManualClock::untilNextTimer() const
{
    for (const auto& [due, pending] : m_pending) {
        if (pending.owner)
            return due - m_elapsed;
    }
    return std::nullopt;
}

void runDeferredCalls()
{
    // Calls can post deletions and deletions can post calls, so both kinds are delivered in turn,
    // for a fixed number of rounds.
    constexpr int DEEPEST_CHAIN = 8;
    for (int round = 0; round < DEEPEST_CHAIN; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace support

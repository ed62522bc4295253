#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace support {

/// While it lives, Qt's animations move only when a test advances them.
class ManualAnimations final : public QAnimationDriver {
public:
    ManualAnimations() { install(); }
    ~ManualAnimations() override { uninstall(); }

    void advanceBy(std::chrono::milliseconds duration)
    {
        if (!isRunning())
            return;
        m_elapsed += duration;
        advance();
    }

    /// Counted from the last start, as Qt expects.
    qint64 elapsed() const override { return m_elapsed.count(); }

protected:
    void start() override
    {
        m_elapsed = {};
        QAnimationDriver::start();
    }

private:
    std::chrono::milliseconds m_elapsed{0};
};

} // namespace support

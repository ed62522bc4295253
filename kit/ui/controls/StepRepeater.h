#pragma once

#include "platform/device/Timer.h"

namespace platform {
class ButtonBase;
}

namespace kit {

/// Turns a plus and a minus button into steps: one for each period that a button is held, by the
/// pointer or by Enter, and one more when it is released.
class StepRepeater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(platform::ButtonBase& button, bool isUp);
    void unwatch(platform::ButtonBase& button);

    void setPeriod(std::chrono::milliseconds period) { m_period = period; }
    bool isHeld() const { return m_timer.isRunning(); }

signals:
    void stepped(bool isUp);
    /// The user has let go, or has slid off. After a release, the last step is still to come.
    void finished(bool hasRepeated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repeat(platform::ButtonBase& button, bool isUp);
    void finish();

    std::chrono::milliseconds m_period{};
    platform::Timer m_timer;
    bool m_hasRepeated = false;
    bool m_isHeldByKey = false;
};

} // namespace kit

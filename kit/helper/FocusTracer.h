#pragma once

#include "platform/device/Timer.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace kit {

/// Tells from a component's focus events whether the user is looking at it. Focus that leaves and
/// comes back within half a second has never been away.
class FocusTracer : public QObject {
public:
    /// Raised on the watched component at every focus-in. It bubbles.
    static constexpr auto APPLICATION_FOCUSED_IN = "applicationFocusedIn";
    /// Raised on the watched component once the focus has stayed away.
    static constexpr auto APPLICATION_FOCUSED_OUT = "applicationFocusedOut";

    explicit FocusTracer(QObject& component);

    /// False until the first focus-in.
    bool isApplicationInForeground() const { return m_focusedPseudoIndex != IN_BACKGROUND; }
    /// True from the first focus-in on.
    bool isApplicationFocused() const { return m_isApplicationFocused; }

    /// The names of what held the focus at the last of each event.
    const std::optional<QString>& lastFocusedInUIComponent() const { return m_lastFocusedIn; }
    const std::optional<QString>& lastFocusedOutUIComponent() const { return m_lastFocusedOut; }

    /// Runs when the app comes to the foreground.
    std::function<void()> doOutToInApplicationFocusFunction;

protected:
    virtual void checkFocusMovingOutsideToThisApplication();
    virtual void startFocusOutTimer();
    virtual void stopTimerOnComplete();

private:
    static constexpr int IN_BACKGROUND = -1;

    void handleFocusIn();
    void handleFocusOut();

    QPointer<QObject> m_component;
    /// Counts the focus-ins since the app came to the foreground, from 0.
    int m_focusedPseudoIndex = IN_BACKGROUND;
    bool m_isApplicationFocused = false;
    platform::Timer m_focusTimer;
    std::optional<QString> m_lastFocusedOut;
    std::optional<QString> m_lastFocusedIn;
};

} // namespace kit

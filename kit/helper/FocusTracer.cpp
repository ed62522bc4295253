#include "kit/helper/FocusTracer.h"

#include "platform/event/EventDispatcher.h"
#include "platform/event/FocusEvent.h"

#include <QGuiApplication>

using namespace std::chrono_literals;

namespace kit {

namespace {

constexpr auto FOCUS_OUT_DELAY = 500ms;

std::optional<QString> focusHolder()
{
    const QObject* holder = QGuiApplication::focusObject();
    return holder ? std::optional(holder->objectName()) : std::nullopt;
}

} // namespace

FocusTracer::FocusTracer(QObject& component)
    : m_component(&component)
{
    using platform::FocusEvent;
    platform::addEventListener(&component, FocusEvent::FOCUS_IN, this, &FocusTracer::handleFocusIn);
    platform::addEventListener(&component, FocusEvent::FOCUS_OUT, this,
                               &FocusTracer::handleFocusOut);
}

void FocusTracer::checkFocusMovingOutsideToThisApplication()
{
    m_focusTimer.stop();
    if (!isApplicationInForeground() && doOutToInApplicationFocusFunction)
        doOutToInApplicationFocusFunction();
}

void FocusTracer::startFocusOutTimer()
{
    m_focusTimer.start(FOCUS_OUT_DELAY, [this] { stopTimerOnComplete(); });
}

void FocusTracer::stopTimerOnComplete()
{
    m_focusTimer.stop();
    if (m_component)
        platform::dispatchEvent(m_component, platform::Event(APPLICATION_FOCUSED_OUT));
    m_focusedPseudoIndex = IN_BACKGROUND;
}

void FocusTracer::handleFocusIn()
{
    m_isApplicationFocused = true;
    platform::dispatchEvent(m_component, platform::Event(APPLICATION_FOCUSED_IN, true));
    checkFocusMovingOutsideToThisApplication();
    ++m_focusedPseudoIndex;
    m_lastFocusedIn = focusHolder();
}

void FocusTracer::handleFocusOut()
{
    m_lastFocusedOut = focusHolder();
    startFocusOutTimer();
}

} // namespace kit

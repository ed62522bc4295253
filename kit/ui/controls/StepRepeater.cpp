/*
 * Turns a button's down state into steps; Enter reaches that state through the event filter. Going
 * down starts a timer that is started again with each step, and going up or a click stops it
 * through finish(). Enter held for three periods gives three steps, then finished(true), and a
 * fourth step from the click on release.
 */
#include "kit/ui/controls/StepRepeater.h"

#include "platform/ui/controls/ButtonBase.h"
#include "platform/ui/navigation/View.h"

using platform::ButtonBase;

namespace kit {

void StepRepeater::watch(ButtonBase& button, bool isUp)
{
    connect(&button, &ButtonBase::downChanged, this, [this, &button, isUp] {
        if (button.isDown())
            repeat(button, isUp);
        else if (isHeld())
            finish();
    });
    connect(&button, &ButtonBase::clicked, this, [this, isUp] {
        // A screen reader clicks without pressing first.
        finish();
        emit stepped(isUp);
    });

    // Keys go to the skin, which a style may have replaced since the last time.
    connect(&button, &QQuickItem::activeFocusChanged, this, [this, &button](bool hasFocus) {
        if (hasFocus && button.skin())
            button.skin()->installEventFilter(this);
        else if (m_isHeldByKey)
            button.setDown(false);
    });
}

void StepRepeater::unwatch(ButtonBase& button)
{
    // Released while still connected, so that downChanged reaches finish() and a running timer
    // stops.
    button.setDown(false);
    button.disconnect(this);
    if (button.skin())
        button.skin()->removeEventFilter(this);
}

bool StepRepeater::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::KeyPress;
    if (!isPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto* button = qobject_cast<ButtonBase*>(watched->parent());
    // The repeats of a held Enter are swallowed, as the timer sets the pace; other keys pass.
    if (!button || key->isAutoRepeat())
        return isEnter;

    if (isPress && isEnter && !isHeld()) {
        m_isHeldByKey = true;
        button->setDown(true);
    } else if (!isPress && m_isHeldByKey) {
        button->setDown(false);
        button->click();
    }
    return isEnter;
}

/// Only while the button's screen is shown: one that slides away takes no more steps.
void StepRepeater::repeat(ButtonBase& button, bool isUp)
{
    m_timer.start(
        m_period,
        [this, held = QPointer(&button), isUp] {
            m_hasRepeated = true;
            // Started again before the step is emitted, so a listener finds the button still held,
            // and a new period counts from the next start.
            if (held)
                repeat(*held, isUp);
            emit stepped(isUp);
        },
        platform::whileShown(&button));
}

void StepRepeater::finish()
{
    m_timer.stop();
    m_isHeldByKey = false;
    emit finished(std::exchange(m_hasRepeated, false));
}

} // namespace kit

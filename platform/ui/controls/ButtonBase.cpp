/*
 * Holds a push button's texts and its pressed and hovered states, and has the skin state worked
 * out anew when either of those two changes.
 */
#include "platform/ui/controls/ButtonBase.h"

#include "platform/core/Error.h"
#include "platform/core/Tracked.h"

namespace platform {

void ButtonBase::setLabel(const QString& label)
{
    updateAndNotify(this, m_label, label, &ButtonBase::labelChanged);
}

void ButtonBase::setAccessibleName(const QString& name)
{
    updateAndNotify(this, m_accessibleName, name, &ButtonBase::accessibleNameChanged);
}

void ButtonBase::setDown(bool down)
{
    if (updateAndNotify(this, m_down, down, &ButtonBase::downChanged))
        invalidateSkinState();
}

void ButtonBase::setHovered(bool hovered)
{
    if (updateAndNotify(this, m_hovered, hovered, &ButtonBase::hoveredChanged))
        invalidateSkinState();
}

void ButtonBase::click()
{
    if (!isEnabled() || !isVisible())
        return;
    guarded([this] {
        buttonReleased();
        emit clicked();
    });
}

QString ButtonBase::getCurrentSkinState()
{
    // The first match wins: disabled hides down, and down hides over, so a button pressed under
    // the pointer shows "down".
    if (!isEnabled())
        return STATE_DISABLED;
    if (m_down)
        return STATE_DOWN;
    return m_hovered ? STATE_OVER : STATE_UP;
}

} // namespace platform

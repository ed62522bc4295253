/*
 * Flips the selection when the button is released, and emits toggled() for that but not for
 * setSelected().
 */
#include "platform/ui/controls/ToggleButton.h"

#include "platform/core/Tracked.h"

namespace platform {

void ToggleButton::setSelected(bool selected)
{
    // The skin state's name depends on the selection, so it must be worked out anew.
    if (updateAndNotify(this, m_selected, selected, &ToggleButton::selectedChanged))
        invalidateSkinState();
}

void ToggleButton::buttonReleased()
{
    if (m_selected && !m_allowDeselection)
        return;
    setSelected(!m_selected);
    emit toggled();
}

QString ToggleButton::getCurrentSkinState()
{
    return ButtonBase::getCurrentSkinState() + (m_selected ? "AndSelected" : "");
}

} // namespace platform

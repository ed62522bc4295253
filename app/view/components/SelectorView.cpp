/*
 * Keeps the skin state in step with a toggle that opens and closes a spinner list. Clicks, a
 * change of orientation and the toggle's arrival all lead to followToggle(), while Done closes the
 * list and hands over to the subclass through confirm().
 */
#include "app/view/components/SelectorView.h"

#include "platform/ui/Stage.h"
#include "platform/ui/controls/ToggleButton.h"

using namespace platform;

namespace app {

SelectorView::SelectorView(const Names& names, QQuickItem* parent)
    : ValueChangingDynamicView(parent)
    , m_names(names)
    , m_selectorState(names.closed)
{
    declarePart("lblTitle", m_lblTitle);
    declarePart("lblInformation", m_lblInformation);
    declarePart("grpSpinnerListContainer", m_grpSpinnerListContainer);
    declarePart(names.spinner, m_spinner);
    declarePart(names.toggle, m_toggle);
    declarePart("btnDone", m_btnDone);
    connect(&stage(), &Stage::orientationChanged, this, &SelectorView::orient);
}

void SelectorView::orient()
{
    followToggle();
}

void SelectorView::manageEventListeners(bool adding, QObject* part)
{
    ValueChangingDynamicView::manageEventListeners(adding, part);
    if (adding && part == m_btnDone) {
        connect(m_btnDone, &ButtonBase::clicked, this, &SelectorView::onDone);
    } else if (adding && part == m_toggle) {
        connect(m_toggle, &ButtonBase::clicked, this, &SelectorView::followToggle);
        followToggle();
    }
}

void SelectorView::followToggle()
{
    // Open but outside a window, the view keeps its last state.
    if (!m_toggle || !m_toggle->isSelected())
        m_selectorState = m_names.closed;
    else if (window())
        m_selectorState = stage().isPortrait() ? m_names.openPortrait : m_names.openLandscape;
    invalidateSkinState();
}

void SelectorView::onDone()
{
    if (!m_spinner)
        return;
    if (m_toggle)
        m_toggle->setSelected(false);
    // Only clicks on the toggle lead here by themselves, so closing it from code needs this call,
    // made before confirm().
    followToggle();
    confirm();
}

} // namespace app

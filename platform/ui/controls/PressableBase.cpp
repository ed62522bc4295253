/*
 * Turns the mouse and the Space key into one kind of press, which ends in a click or is dropped.
 * Both start it with press() and end it with release(), which clicks only if the item is still
 * down. With auto-repeat a timer emits the clicks while the press lasts. Losing the mouse grab,
 * the focus, the visibility or the enabled state ends the press without a click.
 */
#include "platform/ui/controls/PressableBase.h"

#include "platform/core/Tracked.h"
#include "platform/ui/navigation/View.h"

#include <QPointer>

namespace platform {

PressableBase::PressableBase(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void PressableBase::setHoverEnabled(bool enabled)
{
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    if (!enabled)
        setHovered(false);
    emit hoverEnabledChanged();
}

void PressableBase::setFocusPolicy(Qt::FocusPolicy policy)
{
    if (updateAndNotify(this, m_focusPolicy, policy, &PressableBase::focusPolicyChanged))
        setActiveFocusOnTab((policy & Qt::TabFocus) == Qt::TabFocus);
}

bool PressableBase::hasVisualFocus() const
{
    return hasActiveFocus()
        && (m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason
            || m_focusReason == Qt::ShortcutFocusReason);
}

void PressableBase::mousePressEvent(QMouseEvent* event)
{
    if ((m_focusPolicy & Qt::ClickFocus) == Qt::ClickFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    press();
    event->accept();
}

void PressableBase::mouseMoveEvent(QMouseEvent* event)
{
    setDown(contains(event->position()));
    // Leaving the item stops the repeats; coming back sets it down again but does not restart
    // them.
    if (!m_down)
        m_repeater.stop();
    event->accept();
}

void PressableBase::mouseReleaseEvent(QMouseEvent* event)
{
    release(contains(event->position()));
    event->accept();
}

void PressableBase::mouseUngrabEvent()
{
    // After an ordinary release the item is no longer down, so this changes nothing.
    release(false);
}

void PressableBase::hoverEnterEvent(QHoverEvent*)
{
    setHovered(true);
}

void PressableBase::hoverLeaveEvent(QHoverEvent*)
{
    setHovered(false);
}

void PressableBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    // The keyboard's own repeats are accepted but start no new press, which would reset
    // m_hasRepeated.
    if (!event->isAutoRepeat()) {
        m_isKeyDown = true;
        press();
    }
    event->accept();
}

void PressableBase::keyReleaseEvent(QKeyEvent* event)
{
    // A Space that was pressed elsewhere, before the focus came here, must not click on release.
    if (event->key() != Qt::Key_Space || !m_isKeyDown) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat()) {
        m_isKeyDown = false;
        release(true);
    }
    event->accept();
}

void PressableBase::focusInEvent(QFocusEvent* event)
{
    // Stored before the signal, since hasVisualFocus() reads it.
    m_focusReason = event->reason();
    QQuickItem::focusInEvent(event);
    emit visualFocusChanged();
}

void PressableBase::focusOutEvent(QFocusEvent* event)
{
    QQuickItem::focusOutEvent(event);
    m_isKeyDown = false;
    if (m_down)
        release(false);
    emit visualFocusChanged();
}

void PressableBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    const bool isLost =
        (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue;
    if (isLost) {
        m_isKeyDown = false;
        release(false);
        setHovered(false);
    }
}

void PressableBase::press()
{
    m_hasRepeated = false;
    setDown(true);
    if (m_autoRepeat)
        repeat(REPEAT_DELAY);
}

void PressableBase::release(bool isClicking)
{
    m_repeater.stop();
    // Read before setDown() clears it: a press dragged off the item is already up and gives no
    // click.
    const bool wasDown = m_down;
    setDown(false);
    if (isClicking && wasDown && !m_hasRepeated)
        emit clicked();
}

void PressableBase::setDown(bool down)
{
    updateAndNotify(this, m_down, down, &PressableBase::downChanged);
}

void PressableBase::setHovered(bool hovered)
{
    updateAndNotify(this, m_hovered, hovered, &PressableBase::hoveredChanged);
}

void PressableBase::repeat(std::chrono::milliseconds delay)
{
    // Held for 550 ms, the item clicks at about 300, 400 and 500 ms, and the release adds none.
    // Let go after 200 ms, it clicks once, on release.
    m_repeater.start(
        delay,
        [this] {
            if (!m_down)
                return;
            m_hasRepeated = true;
            // A handler of clicked() may delete this item, so the pointer is tested before any
            // member is read.
            const QPointer<PressableBase> self(this);
            emit clicked();
            if (self && m_down)
                repeat(REPEAT_INTERVAL);
        },
        whileShown(this));
}

} // namespace platform

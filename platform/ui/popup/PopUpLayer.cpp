#include "platform/ui/popup/PopUpLayer.h"

#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QSet>

#include <algorithm>

namespace platform {

namespace {

/// A key that moves through the controls or works one, on a hardware keyboard. The back key and a
/// soft keyboard's keys do not show that the keyboard is in use.
bool isNavigationKey(const QKeyEvent& event)
{
    static const QSet<int> keys{Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Up,    Qt::Key_Down,
                                Qt::Key_Left,    Qt::Key_Right,   Qt::Key_Space, Qt::Key_Return,
                                Qt::Key_Enter,   Qt::Key_Home,    Qt::Key_End,   Qt::Key_PageUp,
                                Qt::Key_PageDown};
    return keys.contains(event.key()) && !QGuiApplication::inputMethod()->isVisible();
}

} // namespace

void PopUpLayer::addPopUp(QQuickItem& popUp, bool modal)
{
    if (std::ranges::count(m_entries, &popUp, &Entry::popUp) > 0)
        return;

    static const QUrl shieldFile("qrc:/qt/qml/Ostrel/Platform/ui/qml/ModalShield.qml");
    m_entries.push_back({&popUp, modal ? stage().createItem(shieldFile, this) : nullptr});
    popUp.setParentItem(this);
    connect(&popUp, &QObject::destroyed, this, &PopUpLayer::forget);
    if (modal) {
        popUp.forceActiveFocus(focusReason());
        emit topModalChanged();
    }
}

void PopUpLayer::removePopUp(QQuickItem& popUp)
{
    if (popUp.parentItem() != this)
        return;
    disconnect(&popUp, &QObject::destroyed, this, &PopUpLayer::forget);
    popUp.setFocus(false);
    popUp.setParentItem(nullptr);
    forget(&popUp);
}

QQuickItem* PopUpLayer::topModal() const
{
    const auto entry = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [](const Entry& each) { return each.shield; });
    return entry == m_entries.rend() ? nullptr : entry->popUp;
}

bool PopUpLayer::filterInput(QInputEvent& event)
{
    if (event.type() == QEvent::KeyPress && isNavigationKey(static_cast<QKeyEvent&>(event)))
        m_isKeyboardInUse = true;
    else if (event.isPointerEvent() && event.type() != QEvent::MouseMove
             && event.type() != QEvent::HoverMove)
        m_isKeyboardInUse = false;

    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        return filterPress(static_cast<QPointerEvent&>(event).point(0).scenePosition());
    case QEvent::KeyPress:
        return topModal() && filterKey(static_cast<QKeyEvent&>(event), *topModal());
    default:
        return false;
    }
}

void PopUpLayer::forget(const QObject* popUp)
{
    const auto entry = std::ranges::find(m_entries, popUp, &Entry::popUp);
    if (entry == m_entries.end())
        return;
    if (entry->shield) {
        connect(entry->shield, SIGNAL(faded()), entry->shield, SLOT(deleteLater()));
        entry->shield->setEnabled(false);
    }
    m_entries.erase(entry);

    const bool isFocusHeld =
        std::ranges::any_of(m_entries, [](const Entry& each) { return each.popUp->hasFocus(); });
    if (QQuickItem* next = topModal() ? topModal() : m_content.data(); next && !isFocusHeld)
        next->setFocus(true, focusReason());
    emit topModalChanged();
}

/// The shield alone would not do: pointer handlers below an item still see what it accepts.
bool PopUpLayer::filterPress(const QPointF& scenePosition)
{
    QList<QPointer<QQuickItem>> missed;
    QPointer<QQuickItem> hit;
    bool isBlocked = false;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend() && !isBlocked; ++entry) {
        if (entry->popUp->contains(entry->popUp->mapFromScene(scenePosition))) {
            hit = entry->popUp;
            break;
        }
        missed.append(entry->popUp);
        isBlocked = entry->shield;
    }
    for (QQuickItem* popUp : std::as_const(missed)) {
        if (popUp)
            dispatchEvent(popUp, Event(MOUSE_DOWN_OUTSIDE));
    }
    if (!hit)
        return isBlocked;

    // A press that closes a pop-up is not meant for what lay under it.
    dispatchEvent(hit, Event(MOUSE_DOWN_INSIDE));
    return !hit || hit->parentItem() != this;
}

bool PopUpLayer::filterKey(const QKeyEvent& event, QQuickItem& modal)
{
    if (!modal.hasActiveFocus())
        modal.forceActiveFocus(focusReason());
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        return false;

    // Go round the window's tab order, to its next stop inside the pop-up.
    const bool isForward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    QSet<QQuickItem*> passed;
    for (QQuickItem* item = window()->activeFocusItem(); item && !passed.contains(item);) {
        passed.insert(item);
        item = item->nextItemInFocusChain(isForward);
        if (item && modal.isAncestorOf(item)) {
            item->setFocus(false);
            item->forceActiveFocus(isForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

/// One that shows the focus ring while the keyboard is in use, as after a Tab.
Qt::FocusReason PopUpLayer::focusReason() const
{
    return m_isKeyboardInUse ? Qt::TabFocusReason : Qt::PopupFocusReason;
}

} // namespace platform

/*
 * Turns focus changes and the keyboard's visibility into slide requests for the form. Both inputs
 * end in the same pair of handlers: one slides the form for a field, the other starts a delayed
 * return to normal. A field that gains the focus within the delay cancels the return.
 */
#include "app/base/components/KeyboardAvoider.h"

#include "platform/core/Tracked.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace app {

namespace {
/// Long enough for the next field to take over, so that the form does not drop back in between.
constexpr std::chrono::milliseconds SETTLE_DELAY{500};
} // namespace

// The visibility is read once here, since the signal reports only later changes.
KeyboardAvoider::KeyboardAvoider(QObject* parent)
    : QObject(parent)
    , m_isKeyboardShown(QGuiApplication::inputMethod()->isVisible())
{
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::visibleChanged, this,
            [this, keyboard] { setKeyboardShown(keyboard->isVisible()); });
}

void KeyboardAvoider::setFocused(Field field, bool focused)
{
    if (focused) {
        m_focused = field;
        softKeyboardActivateHandler(field);
    } else {
        // The next field may report its focus before this one reports the loss; its entry must
        // then stay.
        if (m_focused == field)
            m_focused.reset();
        softKeyboardDeactivateHandler(field);
    }
}

void KeyboardAvoider::setKeyboardShown(bool shown)
{
    // With a field still focused, hiding the keyboard starts the return, and showing it again
    // slides for that same field.
    if (std::exchange(m_isKeyboardShown, shown) == shown || !m_focused)
        return;
    if (shown)
        softKeyboardActivateHandler(*m_focused);
    else
        softKeyboardDeactivateHandler(*m_focused);
}

void KeyboardAvoider::softKeyboardActivateHandler(Field field)
{
    // The focus alone, as by a hardware keyboard, covers nothing. A settle that is due still runs.
    if (!m_isKeyboardShown)
        return;
    m_normalizeStateTimer.stop();
    m_activated = field;
    if (!isGrpRegistrationNeedMoving(field))
        return;

    // From the ZIP code to the ID the form does not move; only the ID's text comes back.
    const bool staysPut = field == m_slidFor || (field == Id && m_slidFor == ZipCode);
    if (!staysPut)
        emit slideRequested(offsetFor(std::exchange(m_slidFor, field)), offsetFor(field));
    setIdShown(field != ZipCode);
}

void KeyboardAvoider::softKeyboardDeactivateHandler(Field field)
{
    // When Month hands over to Year, either order works: if Year came first, it is the activated
    // field and Month's loss is ignored; if Month's loss came first, Year stops the timer.
    if (field != Id && field == m_activated)
        m_normalizeStateTimer.start(SETTLE_DELAY, [this] { transitionToNormalState(); });
}

// Asking changes the answer's state, so call it once per activation. If the form was already up
// for a date or ZIP field, the flag is cleared and any field counts as needing a move.
bool KeyboardAvoider::isGrpRegistrationNeedMoving(Field field)
{
    if (std::exchange(m_isDateScrolledUp, false) || std::exchange(m_isZipCodeScrolledUp, false))
        return true;

    // With a stage of 800, a date row at 450 lies below the middle and moves, while one at exactly
    // 400 does not.
    const qreal middle = stageHeight / 2;
    m_isDateScrolledUp = (field == Month || field == Year) && dateY > middle;
    m_isZipCodeScrolledUp = field == ZipCode && zipCodeY > middle;
    return m_isDateScrolledUp || m_isZipCodeScrolledUp || field == Id;
}

void KeyboardAvoider::transitionToNormalState()
{
    // The state returns to the ID's place, so that the next slide starts from offset 0.
    m_activated.reset();
    m_slidFor = Id;
    setIdShown(true);
    emit settleRequested();
}

qreal KeyboardAvoider::offsetFor(Field field)
{
    // With the ID at 100 and the ZIP code at 300, the offsets are -100 for the dates and -200 for
    // the ZIP code, which brings that row to the ID's place. The positions must be set before the
    // first slide, as later changes are not taken up.
    if (!m_offsets)
        m_offsets = Offsets{.date = -idY, .zipCode = idY - zipCodeY};
    if (field == Id)
        return 0;
    return field == ZipCode ? m_offsets->zipCode : m_offsets->date;
}

void KeyboardAvoider::setIdShown(bool shown)
{
    platform::updateAndNotify(this, m_isIdShown, shown, &KeyboardAvoider::isIdShownChanged);
}

} // namespace app

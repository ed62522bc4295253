/*
 * Shows a number and passes it back and forth between the field and a keypad. A new value is only
 * recorded and announced; the commit step then brings the display, the keypad and, for a required
 * field, the validation up to date. A tap, the trigger button or a key runs open(), which hands
 * the keypad the current number, and finishOpening() completes the set-up in a later call. The
 * keypad answers with a confirm or a cancel event: only the confirm copies its number into the
 * field, and both end in closeCallOut().
 */
#include "kit/ui/mobile/NumericPadCallOut.h"

#include "kit/formatter/NullFormatter.h"
#include "platform/core/CallLater.h"
#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"

using namespace platform;

namespace kit {

namespace {
constexpr auto NOT_A_NUMBER = "NaN";
constexpr QSizeF DEFAULT_KEYPAD_SIZE(200, 250);
} // namespace

NumericPadCallOut::NumericPadCallOut(QQuickItem* parent)
    : ValueControl(parent)
{
    declarePart("valueDisplay", m_valueDisplay, Need::Required);
    declarePart("btnCalloutTrigger", m_btnCalloutTrigger);
    declarePart("lblRequiredIndicator", m_lblRequiredIndicator, Need::Required);
    declarePart("imgRequiredIndicator", m_imgRequiredIndicator, Need::Required);
    declarePart("callOutContent", m_keypad, Need::Required);
    declarePart("callOut", m_callOut, Need::Required);

    // A Qt Quick item gets no mouse buttons unless it asks for them, and childMouseEventFilter()
    // is not called without the flag on the next line.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
    localization().isDeferred = true;
    connect(this, &ValueControl::formatterChanged, this, &NumericPadCallOut::handOnSettings);
    connect(this, &NumericPadCallOut::padSettingsChanged, this, &NumericPadCallOut::handOnSettings);
    connect(this, &ValueControl::requiredChanged, this, [this] {
        // The number is the same, but marking it changed makes the next commit step validate a
        // field that has become required.
        m_value.markChanged();
        invalidateProperties();
    });
}

void NumericPadCallOut::setValue(double value)
{
    if (m_value.update(value)) {
        invalidateProperties();
        emit valueCommit();
    }
}

QString NumericPadCallOut::formattedValueDisplay() const
{
    // An empty value reaches the formatter only if that is a NullFormatter; showValue() leaves the
    // display blank even then.
    return qIsNaN(value()) && !formatsWith<NullFormatter>() ? "" : formatter()->format(value());
}

void NumericPadCallOut::setMinimum(double minimum)
{
    updateAndNotify(this, m_minimum, minimum, &NumericPadCallOut::padSettingsChanged);
}

void NumericPadCallOut::setMaximum(double maximum)
{
    updateAndNotify(this, m_maximum, maximum, &NumericPadCallOut::padSettingsChanged);
}

void NumericPadCallOut::setDecimalShown(bool shown)
{
    // handOnSettings(), which the signal runs, does not carry this setting; the commit step does.
    m_decimalShown.assign(shown);
    invalidateProperties();
    emit padSettingsChanged();
}

void NumericPadCallOut::setTitle(const QString& title)
{
    updateAndNotify(this, m_title, title, &NumericPadCallOut::padSettingsChanged);
}

void NumericPadCallOut::setValueDisplayText(const QString& text)
{
    m_valueDisplayText.assign(text);
    invalidateProperties();
    emit padSettingsChanged();
}

void NumericPadCallOut::setNullDisplayText(const QString& text)
{
    const bool isNothing = text.isEmpty() || text == NOT_A_NUMBER || text == "undefined";
    updateAndNotify(this, m_nullDisplayText, isNothing ? " " : text,
                    &NumericPadCallOut::padSettingsChanged);
}

void NumericPadCallOut::btnCalloutTrigger_clickHandler()
{
    if (m_valueDisplay && m_callOut && m_keypad && isEnabled())
        guarded([this] { open(); });
}

void NumericPadCallOut::doValidation()
{
    // Zero is a value here: only not-a-number shows the two indicators and makes the field
    // invalid.
    const bool isMissing = qIsNaN(value());
    showValue();
    setPartProperty(m_lblRequiredIndicator, "visible", isMissing);
    setPartProperty(m_imgRequiredIndicator, "visible", isMissing);
    setValid(!isMissing);
    raiseValidateControl();
}

void NumericPadCallOut::setBundleName(const QString& name)
{
    ValueControl::setBundleName(name);
    applyLocalizationLater();
}

void NumericPadCallOut::setBundlePropertiesChain(const QString& chain)
{
    ValueControl::setBundlePropertiesChain(chain);
    applyLocalizationLater();
}

void NumericPadCallOut::applyLocalizationLater()
{
    m_hasLocalizationChanged = true;
    invalidateProperties();
}

void NumericPadCallOut::partAdded(const QString&, QObject* part)
{
    if (part == m_keypad) {
        attachKeypad();
    } else if (part == m_callOut) {
        if (const QVariant position = getStyle("callOutVerticalPosition"); position.isValid())
            m_callOut->verticalPosition = position.toString();
        if (const QVariant position = getStyle("callOutHorizontalPosition"); position.isValid())
            m_callOut->horizontalPosition = position.toString();
    } else if (part == m_valueDisplay) {
        // Tab stops at the display, and keys that it leaves unhandled go up to this field, where
        // keyPressEvent() opens the keypad.
        m_valueDisplay->setActiveFocusOnTab(true);
        showValue();
    } else if (part == m_btnCalloutTrigger) {
        connect(m_btnCalloutTrigger, &ButtonBase::clicked, this,
                &NumericPadCallOut::btnCalloutTrigger_clickHandler);
    }
}

void NumericPadCallOut::commitProperties()
{
    ValueControl::commitProperties();
    // The change is used up even without a keypad, which gets the setting from attachKeypad() when
    // it comes.
    if (m_decimalShown.takeChange() && m_keypad)
        m_keypad->setDecimalShown(isDecimalShown());
    if (m_value.takeChange()) {
        setPartProperty(m_keypad, "value", value());
        if (isRequired())
            doValidation();
        else
            showValue();
    }
    // Comes after the value, so that a text set in the same step wins: with 5 and "n/a" both new,
    // the display ends up with "n/a".
    if (m_valueDisplayText.takeChange())
        setPartProperty(m_valueDisplay, "text",
                        valueDisplayText() == NOT_A_NUMBER ? "" : valueDisplayText());
    if (std::exchange(m_hasLocalizationChanged, false))
        updateLocalizationItems();
}

void NumericPadCallOut::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A repeated key is accepted too, so that holding it neither opens the keypad again nor
    // reaches the parent item.
    event->setAccepted(key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    if (event->isAccepted() && !event->isAutoRepeat())
        btnCalloutTrigger_clickHandler();
}

void NumericPadCallOut::mousePressEvent(QMouseEvent* event)
{
    // Without this, Qt would hand the press on and the release would not come here.
    event->accept();
}

void NumericPadCallOut::mouseReleaseEvent(QMouseEvent* event)
{
    handleRelease(*event);
}

// Takes releases on the field and on its parts, so it tests the scene position, which means the
// same for both. A release outside the field opens nothing.
void NumericPadCallOut::handleRelease(const QSinglePointEvent& event)
{
    // Later, or the part that was clicked would take the focus back from the keypad.
    if (event.button() == Qt::LeftButton && contains(mapFromScene(event.scenePosition())))
        callLater(this, [this] { btnCalloutTrigger_clickHandler(); });
}

/// A click on a part is a click on the field too.
bool NumericPadCallOut::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        handleRelease(*static_cast<QSinglePointEvent*>(event));
    // Not consumed, so the part still gets its release.
    return false;
}

void NumericPadCallOut::attachKeypad()
{
    m_keypad->setWidth(numberStyle("callOutContentWidth").value_or(DEFAULT_KEYPAD_SIZE.width()));
    m_keypad->setHeight(numberStyle("callOutContentHeight").value_or(DEFAULT_KEYPAD_SIZE.height()));
    if (!qIsNaN(value()))
        m_keypad->value = value();
    m_keypad->setDecimalShown(isDecimalShown());
    handOnSettings();

    addEventListener(m_keypad, NumericPadCallOutContent::CLOSE_CALLOUT, this,
                     &NumericPadCallOut::onKeypadConfirmed);
    addEventListener(m_keypad, NumericPadCallOutContent::CANCEL_CALLOUT, this,
                     [this] { closeCallOut(CANCEL_CALLOUT_CONTENT); });
}

void NumericPadCallOut::handOnSettings()
{
    if (!m_keypad)
        return;
    m_keypad->minimum = m_minimum;
    m_keypad->maximum = m_maximum;
    m_keypad->formatter = formatter();
    m_keypad->setTitle(m_title);
}

void NumericPadCallOut::open()
{
    // The focus comes back here when the call-out has closed.
    m_valueDisplay->forceActiveFocus();
    m_callOut->openAt(*this, isCalloutModal);
    // closeCallOut() disables the keypad, and a disabled item cannot take the active focus.
    m_keypad->setEnabled(true);
    m_keypad->forceActiveFocus(Qt::PopupFocusReason);
    dispatchEvent(this, Event(OPEN_CALLOUT_CONTENT));

    // Read after the open event, so what a listener changes on the field during it still counts
    // for this opening.
    m_keypad->precision = precision;
    m_keypad->value = value();
    m_keypad->isInitialInputAfterOpening = true;
    m_keypad->setText(isCallOutBlankOnOpen ? "" : m_keypad->textFor(value()));
    callLater(m_keypad, [this] { finishOpening(); });
}

void NumericPadCallOut::finishOpening()
{
    if (!m_callOut || !m_keypad)
        return;
    m_callOut->validateNow();
    m_callOut->updatePopUpPosition();
    m_keypad->required = isRequired();
    m_keypad->toggleCloseButtonInteractivity();
}

void NumericPadCallOut::onKeypadConfirmed()
{
    setValue(m_keypad->value);
    // A confirmed number is reported even if it equals the old one; confirming an empty keypad
    // clears the field without this report.
    if (!qIsNaN(value()))
        dispatchValueChanged();
    closeCallOut(CLOSE_CALLOUT_CONTENT);
}

void NumericPadCallOut::closeCallOut(const QString& eventType)
{
    if (m_callOut)
        m_callOut->close();
    // A second tap while the call-out fades must not confirm anything.
    setPartProperty(m_keypad, "enabled", false);
    dispatchEvent(this, Event(eventType));
}

void NumericPadCallOut::showValue()
{
    setPartProperty(m_valueDisplay, "text", qIsNaN(value()) ? "" : formattedValueDisplay());
}

} // namespace kit

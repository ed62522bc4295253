/*
 * Keeps a slider's value and the display its skin offers in step, in both directions. Outward,
 * showValueText() and setValue() pass the text and the number on to the display. Inward, the
 * keypad's close event and the text field's Enter or loss of focus lead to writeValue(). For the
 * text field, m_untouchedText tells whether the user changed anything: showInField() records the
 * text it writes, and typedNumber() compares against it.
 */
#include "kit/ui/mobile/SuperHSlider.h"

#include "kit/accessibility/AccessibilityUtils.h"
#include "kit/formatter/DataProviderFormatter.h"
#include "kit/formatter/NullFormatter.h"
#include "kit/formatter/PercentageFormatter.h"
#include "kit/ui/mobile/NumericPadCallOut.h"
#include "kit/util/NumberUtils.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

#include <cmath>

using namespace platform;

namespace kit {

namespace {
constexpr auto TEXT = "text";
}

SuperHSlider::SuperHSlider(QQuickItem* parent)
    : CompositeSlider({SLIDER_THUMB_PRESSED, SLIDER_THUMB_RELEASED, "includeValueDisplay"}, parent)
{
    declarePart("npcoValueDisplay", m_npcoValueDisplay);
    declarePart("txtiValueDisplay", m_txtiValueDisplay);
    declarePart("lblValueDisplay", m_lblValueDisplay);
    // The keypad is told about required in commitProperties(), so a change has to schedule a
    // commit.
    connect(this, &ValueControl::requiredChanged, this, &Component::invalidateProperties);
}

void SuperHSlider::setTitle(const QString& title)
{
    if (updateAndNotify(this, m_title, title, &SuperHSlider::titleChanged))
        invalidateProperties();
}

void SuperHSlider::writeValue(double value)
{
    // NaN stands for no value and never equals itself, so a plain comparison would take a second
    // empty value for a change. Writing a number over NaN, or NaN over a number, still goes
    // through.
    if (!std::isnan(value) || !std::isnan(this->value()))
        CompositeSlider::writeValue(value);
}

QObject* SuperHSlider::valueDisplayObject() const
{
    QObjectList displays{m_npcoValueDisplay, m_txtiValueDisplay, m_lblValueDisplay};
    displays.removeAll(nullptr);
    return displays.size() == 1 ? displays.first() : nullptr;
}

void SuperHSlider::txtiValueDisplay_focusInHandler()
{
    QString text = typedText();
    if (formatsWith<PercentageFormatter>()) {
        text = withoutSymbol(text);
    } else if (!formatsWith<NullFormatter>()) {
        // With a prompt and no value the field is emptied, so that the prompt can show. Otherwise
        // a text that is not empty is built anew from the committed number and stripped by
        // deformat().
        const bool hasPrompt = isTruthy(m_txtiValueDisplay->property("placeholderText"));
        if (std::isnan(committedValue()) && hasPrompt)
            text.clear();
        else if (!text.isEmpty())
            text = formatter()->deformat(formatter()->format(committedValue()));
    }

    showInField(text);
    if (!m_txtiValueDisplay->property("readOnly").toBool())
        QMetaObject::invokeMethod(m_txtiValueDisplay, "selectAll");
    AccessibilityUtils::say("SuperHSlider TextInput, " + text);
}

void SuperHSlider::txtiValueDisplay_KeyUpHandler(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        acceptTypedNumber(typedNumber());
}

void SuperHSlider::txtiValueDisplay_focusOutHandler()
{
    // Text that yields no number is discarded and the committed value shown again. An untouched
    // text yields the committed value itself, so passing through the field without typing just
    // restores the formatting.
    const double number = typedNumber();
    if (std::isnan(number))
        showInField(formatter()->format(committedValue()));
    else
        acceptTypedNumber(number);
}

void SuperHSlider::npcoValueDisplay_closeCallOutContentHandler()
{
    writeValue(m_npcoValueDisplay->value());
    noteUserAction();
}

void SuperHSlider::showValueText(const QString& text)
{
    if (m_npcoValueDisplay)
        m_npcoValueDisplay->setValueDisplayText(text);
    else if (m_txtiValueDisplay)
        showInField(text);
    else
        CompositeSlider::showValueText(text);
}

QString SuperHSlider::emptyValueText() const
{
    return formatter()->format(minimum());
}

void SuperHSlider::queueValueText()
{
    if (m_npcoValueDisplay)
        AccessibilityUtils::queue(m_npcoValueDisplay->valueDisplayText(), true);
    if (m_txtiValueDisplay)
        AccessibilityUtils::queue(typedText(), true);
}

void SuperHSlider::takeItems()
{
    // Order matters: formatter() must already return the new object when the dictionary is set.
    setFormatter(std::make_shared<DataProviderFormatter>());
    formatter()->setDataProviderDictionary(dataProvider());
}

void SuperHSlider::enterItemRange()
{
    if (value() != 0)
        setPendingValue(0);
}

void SuperHSlider::setValue(double value)
{
    CompositeSlider::setValue(value);
    // Read after the base call, and from committedValue() rather than the argument, so the keypad
    // gets what the slider holds.
    if (m_npcoValueDisplay)
        m_npcoValueDisplay->setValue(committedValue());
}

void SuperHSlider::partAdded(const QString& name, QObject* part)
{
    CompositeSlider::partAdded(name, part);
    if (part == slider()) {
        adoptSlider();
    } else if (part == m_npcoValueDisplay) {
        addEventListener(part, NumericPadCallOut::CLOSE_CALLOUT_CONTENT, this,
                         &SuperHSlider::npcoValueDisplay_closeCallOutContentHandler);
        m_npcoValueDisplay->setValue(value());
    } else if (part == m_lblValueDisplay || part == m_txtiValueDisplay) {
        setPartProperty(part, TEXT, getValueDisplay(value()));
    }

    if (part == m_txtiValueDisplay) {
        // The filter catches Enter on release; the focus signal covers the start and end of
        // editing.
        part->installEventFilter(this);
        connect(m_txtiValueDisplay, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
            if (hasFocus)
                txtiValueDisplay_focusInHandler();
            else
                txtiValueDisplay_focusOutHandler();
        });
    }
}

void SuperHSlider::partRemoved(const QString& name, QObject* part)
{
    CompositeSlider::partRemoved(name, part);
    // Qt ignores this call for parts that never had the filter, so no check is needed.
    part->removeEventFilter(this);
}

void SuperHSlider::commitProperties()
{
    CompositeSlider::commitProperties();
    if (!m_npcoValueDisplay)
        return;
    m_npcoValueDisplay->setRequired(isRequired());
    m_npcoValueDisplay->setTitle(m_title);
    // By its formatter the keypad knows whether it takes a percentage.
    m_npcoValueDisplay->setFormatter(formatter());
}

bool SuperHSlider::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        txtiValueDisplay_KeyUpHandler(static_cast<QKeyEvent*>(event)->key());
    // Returning false lets the field handle the key as well.
    return false;
}

void SuperHSlider::showInField(const QString& text)
{
    m_untouchedText = text;
    setPartProperty(m_txtiValueDisplay, TEXT, text);
}

QString SuperHSlider::typedText() const
{
    return m_txtiValueDisplay->property(TEXT).toString();
}

QString SuperHSlider::withoutSymbol(QString text) const
{
    const QString symbol = formatter()->getFormatProperty("currencySymbol").toString();
    const qsizetype position = text.indexOf(symbol);
    return position < 0 ? text : text.remove(position, symbol.size());
}

double SuperHSlider::typedNumber() const
{
    // The slider's own text may be rounded or be an item's label, and would not read back.
    if (typedText() == m_untouchedText)
        return committedValue();

    // Commas count as grouping marks and are dropped, so with $ as the symbol, $1,250 is read as
    // 1250.
    const double number = leadingNumber(withoutSymbol(typedText()).remove(','));
    return formatsWith<PercentageFormatter>() ? NumberUtils::percentToNumber(number) : number;
}

void SuperHSlider::acceptTypedNumber(double number)
{
    // The same number causes no write and no user action, just a fresh text: 1250 typed over a
    // committed 1250 is formatted again.
    if (number == committedValue()) {
        showInField(formatter()->format(number));
        return;
    }
    noteUserAction();
    writeValue(number);
}

} // namespace kit

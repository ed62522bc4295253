/*
 * Turns taps and key presses into a text, and on confirming turns that text into a clamped,
 * rounded number. The text has no copy here: text() and setText() read and write the skin's
 * display part. The title and decimal setters mark a change, and commitProperties() later fills
 * the title and builds the keys. Typing leaves the stored value alone, which lets cancel() put the
 * last stored number back in the display. Under a PercentageFormatter the text holds percent while
 * value holds the fraction.
 */
#include "kit/ui/mobile/NumericPadCallOutContent.h"

#include "kit/formatter/FormatterUtil.h"
#include "kit/formatter/NullFormatter.h"
#include "kit/formatter/PercentageFormatter.h"
#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Stage.h"

#include <cmath>

using namespace platform;

namespace kit {

namespace {

constexpr auto KEY_WIDTH = "numericPadButtonWidth";
constexpr auto KEY_HEIGHT = "numericPadButtonHeight";
constexpr qreal DEFAULT_KEY_SIZE = 15;
constexpr auto POINT = ".";
constexpr auto ZERO = "0";

qreal metric(const QObject* part, const char* name)
{
    return part ? part->property(name).toReal() : 0;
}

void discardKeys(QQuickItem& container)
{
    // childItems() returns a list of its own, so detaching keys does not disturb the loop.
    // Detaching empties the container at once, while deleteLater() keeps the object alive until
    // control returns to the event loop. All child items go, so the container must hold nothing
    // but keys.
    for (QQuickItem* key : container.childItems()) {
        key->setParentItem(nullptr);
        key->deleteLater();
    }
}

} // namespace

NumericPadCallOutContent::NumericPadCallOutContent(QQuickItem* parent)
    : SkinnableComponent(parent)
    , formatter(std::make_shared<NullFormatter>())
{
    declarePart("numericPadButton", m_numericPadButton, Need::Required);
    declarePart("backspaceButton", m_backspaceButton, Need::Required);
    declarePart("numericPadButtonContainer", m_tile, Need::Required);
    declarePart("numericPadButtonContainerLayout", m_tileLayout, Need::Required);
    declarePart("numericPadButtonContainerAlternative", m_bottomRow, Need::Required);
    declarePart("contentGroupLayout", m_contentGroupLayout, Need::Required);
    declarePart("textDisplay", m_textDisplay, Need::Required);
    declarePart("titleDisplay", m_titleDisplay, Need::Required);
    declarePart("btnClose", m_btnClose, Need::Required);
    declarePart("btnCancel", m_btnCancel, Need::Required);
    declarePart("btnReset", m_btnReset, Need::Required);
}

void NumericPadCallOutContent::setDecimalShown(bool shown)
{
    m_decimalShown.assign(shown);
    invalidateProperties();
    emit settingsChanged();
}

void NumericPadCallOutContent::setTitle(const QString& title)
{
    if (m_title.update(title)) {
        invalidateProperties();
        emit settingsChanged();
    }
}

QString NumericPadCallOutContent::text() const
{
    return m_textDisplay ? m_textDisplay->property("text").toString() : QString();
}

void NumericPadCallOutContent::setText(const QString& text)
{
    if (text == this->text())
        return;
    setPartProperty(m_textDisplay, "text", text);
    // An empty text disables confirming here even when none is required. pressKey(), backspace()
    // and reset() therefore call toggleCloseButtonInteractivity() afterwards, which takes required
    // into account.
    setPartProperty(m_btnClose, "enabled", !text.isEmpty());
}

QString NumericPadCallOutContent::textFor(double number) const
{
    if (qIsNaN(number))
        return "";
    if (!takesPercent())
        return numberText(number);

    // The formatter's rounding, without the separators and parentheses that would not read back.
    return FormatterUtil::numberNormalizerPercent(
        number, formatter->getFormatProperty("precision").toInt(),
        formatter->getFormatProperty("rounding").toString(), true, false);
}

void NumericPadCallOutContent::toggleCloseButtonInteractivity()
{
    setPartProperty(m_btnClose, "enabled", !required || !text().isEmpty());
}

void NumericPadCallOutContent::partAdded(const QString&, QObject* part)
{
    if (part == m_btnClose)
        connect(m_btnClose, &ButtonBase::clicked, this, &NumericPadCallOutContent::confirm);
    else if (part == m_btnCancel)
        connect(m_btnCancel, &ButtonBase::clicked, this, &NumericPadCallOutContent::cancel);
    else if (part == m_btnReset)
        connect(m_btnReset, &ButtonBase::clicked, this, &NumericPadCallOutContent::reset);
    else if (part == m_titleDisplay)
        m_title.markChanged();
    else if (part == m_tile)
        m_decimalShown.markChanged();
}

void NumericPadCallOutContent::commitProperties()
{
    SkinnableComponent::commitProperties();
    if (m_title.takeChange())
        setPartProperty(m_titleDisplay, "text", title());
    if (m_decimalShown.takeChange() && m_tile && m_bottomRow && m_numericPadButton
        && m_backspaceButton)
        buildKeys();
}

void NumericPadCallOutContent::updateDisplayList(const QSizeF&)
{
    if (m_wideKey && m_bottomRow) {
        // The wide key takes what one normal key and one gap leave. With a row of 170, a spacing
        // of 10 and keys of 50 it gets 110, the width of two keys and the gap between them.
        m_wideKey->setWidth(m_bottomRow->width() - metric(m_bottomRow, "spacing")
                            - numberStyle(KEY_WIDTH).value_or(DEFAULT_KEY_SIZE));
    }
}

void NumericPadCallOutContent::keyPressEvent(QKeyEvent* event)
{
    guarded([&] {
        const int key = event->key();
        const QString typed = event->text();
        if (key == Qt::Key_Backspace)
            backspace();
        else if (key == Qt::Key_Escape || key == Qt::Key_Back)
            cancel();
        else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_btnClose
                 && !event->isAutoRepeat())
            m_btnClose->click();
        else if ((key >= Qt::Key_0 && key <= Qt::Key_9 && !typed.isEmpty())
                 || (typed == POINT && isDecimalShown()))
            pressKey(typed);
        else
            event->ignore();
    });
}

void NumericPadCallOutContent::buildKeys()
{
    // Old keys must go first, since this can run again. With the point shown, the tile gets all 11
    // labels and backspace. Without it, the tile gets 1 to 9, and the bottom row a wide zero
    // followed by backspace.
    discardKeys(*m_tile);
    discardKeys(*m_bottomRow);

    for (const QString label : BUTTON_LABELS) {
        if (isDecimalShown() || (label != POINT && label != ZERO))
            addLabelledKey(label, *m_tile, "numericPadButtonStyleName");
    }
    m_bottomRow->setVisible(!isDecimalShown());
    m_wideKey = isDecimalShown()
        ? nullptr
        : &addLabelledKey(ZERO, *m_bottomRow, "numericPadButtonBiggerStyleName");

    const ButtonBase& key = addKey(*m_backspaceButton, isDecimalShown() ? *m_tile : *m_bottomRow,
                                   "backspaceButtonStyleName");
    connect(&key, &ButtonBase::clicked, this, &NumericPadCallOutContent::backspace);
    calculateWidth();
}

ButtonBase& NumericPadCallOutContent::addKey(QQmlComponent& factory, QQuickItem& container,
                                             const QString& styleNameStyle)
{
    auto* key = qobject_cast<ButtonBase*>(
        createItem(factory, &container,
                   {{"width", numberStyle(KEY_WIDTH).value_or(DEFAULT_KEY_SIZE)},
                    {"height", numberStyle(KEY_HEIGHT).value_or(DEFAULT_KEY_SIZE)},
                    {"styleName", getStyle(styleNameStyle).toString()}}));
    if (!key)
        throw Error("The key factories of a keypad's skin must make buttons.");
    return *key;
}

ButtonBase& NumericPadCallOutContent::addLabelledKey(const QString& label, QQuickItem& container,
                                                     const QString& styleNameStyle)
{
    ButtonBase& key = addKey(*m_numericPadButton, container, styleNameStyle);
    key.setLabel(label);
    connect(&key, &ButtonBase::clicked, this, [this, label] { pressKey(label); });
    return key;
}

void NumericPadCallOutContent::calculateWidth()
{
    // Without a key width style the present width stays. With 3 columns of 50, gaps of 10 and
    // paddings of 5 the result is 2 * 10 + 3 * 50 + 5 + 5 = 180.
    if (const auto keyWidth = numberStyle(KEY_WIDTH)) {
        const qreal columns = metric(m_tileLayout, "columns");
        setWidth(metric(m_tileLayout, "columnSpacing") * (columns - 1) + columns * *keyWidth
                 + metric(m_contentGroupLayout, "leftPadding")
                 + metric(m_contentGroupLayout, "rightPadding"));
    }
}

void NumericPadCallOutContent::pressKey(const QString& label)
{
    // A second point and a zero after a lone zero are dropped before the flag below is touched.
    if ((label == POINT && text().contains(POINT)) || (label == ZERO && text() == ZERO))
        return;
    // std::exchange reads the flag and clears it in one go. If the display opens with 12, pressing
    // 5 gives 5, and pressing 3 then gives 53.
    setText(std::exchange(isInitialInputAfterOpening, false) ? label : text() + label);
    toggleCloseButtonInteractivity();
}

void NumericPadCallOutContent::backspace()
{
    if (!text().isEmpty()) {
        setText(text().chopped(1));
        isInitialInputAfterOpening = false;
    }
    toggleCloseButtonInteractivity();
}

void NumericPadCallOutContent::reset()
{
    // Takes effect without a confirm, so a later cancel() goes back to this number.
    value = resetValue();
    emit settingsChanged();
    setText(displayBlankOnReset ? "" : textFor(value));
    toggleCloseButtonInteractivity();
}

void NumericPadCallOutContent::cancel()
{
    if (!qIsNaN(value))
        setText(numberText(value));
    dispatchEvent(this, Event(CANCEL_CALLOUT));
}

void NumericPadCallOutContent::confirm()
{
    double number = text().isEmpty() ? resetValue() : leadingNumber(text());
    // A typed 250 becomes 2.5. The reset value is divided too, but survives it: a minimum of 5
    // becomes 0.05, which the clamp below lifts to 5 again.
    if (takesPercent())
        number /= 100;
    // Comparisons with NaN are false, so a NaN bound has no effect and a NaN number passes through
    // to rounded(), which returns NaN for it.
    if (number <= minimum)
        number = minimum;
    else if (number >= maximum)
        number = maximum;

    value = rounded(number);
    emit settingsChanged();
    dispatchEvent(this, Event(UPDATE_CALLOUT_VALUE));
    dispatchEvent(this, Event(CLOSE_CALLOUT));
}

bool NumericPadCallOutContent::takesPercent() const
{
    // Asked anew on every call because formatter is public and may be replaced. A null pointer
    // gives false.
    return dynamic_cast<const PercentageFormatter*>(formatter.get()) != nullptr;
}

double NumericPadCallOutContent::resetValue() const
{
    // A minimum of 5 gives 5; one of -3 or NaN gives 0.
    return minimum > 0 ? minimum : 0;
}

double NumericPadCallOutContent::rounded(double number) const
{
    if (!std::isfinite(number))
        return qQNaN();
    // Rounds by a trip through text: textFor() applies the formatter's precision and yields
    // percent, and the division turns that into a fraction again.
    if (takesPercent())
        return leadingNumber(textFor(number)) / 100;

    QString text = FormatterUtil::numberNormalizer(number, precision, NumberFormat::ROUND_NEAREST,
                                                   useNegativeSign);
    // A negative number may come back in parentheses. Here (5) turns into -5), so leadingNumber()
    // meets a minus sign first.
    return leadingNumber(text.replace('(', '-'));
}

} // namespace kit

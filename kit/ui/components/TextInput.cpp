#include "kit/ui/components/TextInput.h"

#include "kit/accessibility/AccessibilityUtils.h"
#include "kit/formatter/NullFormatter.h"
#include "kit/formatter/PercentageFormatter.h"
#include "kit/util/StringUtil.h"
#include "kit/util/ValueGrid.h"
#include "platform/core/CallLater.h"
#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

#include <QGuiApplication>
#include <QStyleHints>

using namespace platform;

namespace kit {

namespace {

constexpr auto NOT_A_NUMBER = "NaN";
constexpr auto REQUIRED_ERROR = "This field is required.";

/// A character filter would make another number of "1e+21".
bool needsExponent(const QVariant& value)
{
    return isNumber(value) && (qIsInf(value.toDouble()) || toText(value).contains('e'));
}

/// What an edit did to the field's text: it put `inserted` in place of `replaced`, between a head
/// and a tail that stay.
struct Edit {
    QString head;
    QString replaced;
    QString inserted;
    QString tail;
};

qsizetype commonPrefixSize(QStringView one, QStringView other)
{
    return std::ranges::mismatch(one, other).in1 - one.begin();
}

qsizetype commonSuffixSize(QStringView one, QStringView other)
{
    qsizetype size = 0;
    while (size < std::min(one.size(), other.size())
           && one[one.size() - 1 - size] == other[other.size() - 1 - size])
        ++size;
    return size;
}

/// The edit that turned `old` into `edited`, which left the cursor at the end of what it inserted.
/// The selection that the edit replaced tells it apart where the two texts alone do not, as when
/// what is pasted begins as what it replaces. An edit that did not replace the selection, such as
/// a Backspace with none, is read from the texts and the cursor.
Edit editBetween(const QString& old, const QString& edited, qsizetype cursor,
                 std::pair<qsizetype, qsizetype> selection)
{
    const auto [start, end] = selection;
    const qsizetype insertedSize = edited.size() - start - (old.size() - end);
    if (0 <= start && start <= end && end <= old.size() && insertedSize >= 0
        && cursor == start + insertedSize && edited.startsWith(QStringView(old).left(start))
        && edited.endsWith(QStringView(old).mid(end)))
        return {old.left(start), old.mid(start, end - start), edited.mid(start, insertedSize),
                old.mid(end)};

    const qsizetype tailSize =
        std::min(commonSuffixSize(old, edited), std::max<qsizetype>(edited.size() - cursor, 0));
    const qsizetype headSize = std::min(
        {commonPrefixSize(old, edited), cursor, old.size() - tailSize, edited.size() - tailSize});
    return {old.left(headSize), old.sliced(headSize, old.size() - headSize - tailSize),
            edited.sliced(headSize, edited.size() - headSize - tailSize), old.right(tailSize)};
}

/// Without the noise that multiplying by 100 leaves in the last digits.
QString percentText(double share)
{
    return numberText(QString::number(share * 100, 'g', 15).toDouble());
}

} // namespace

TextInput::TextInput(QQuickItem* parent)
    : ValueControl(parent)
{
    declarePart("promptDisplay", m_promptDisplay);
    declarePart("textDisplay", m_textDisplay);
    declarePart("requireIndicatorDisplay", m_requireIndicatorDisplay);
    connect(this, &Component::creationComplete, this, &TextInput::doValidation);
}

void TextInput::initListeners(const QString& type, std::function<void(Event&)> handler)
{
    addEventListener(this, type, this, std::move(handler));
}

void TextInput::setValue(const QVariant& value)
{
    if (m_isFocused && liveUpdate)
        return;

    QVariant converted;
    if (!isNone(value)) {
        const QString text = toText(value);
        const QString kept =
            needsExponent(value) ? text : StringUtil::formatString(text, restriction());
        converted = isNumeric() ? QVariant(toNumber(kept)) : QVariant(kept);
    }
    if (isNumeric() && isNumber(m_value) && toNumber(converted) == m_value.toDouble())
        return;
    m_value = converted;
    m_valueSetInCode.assign(converted);
    invalidateProperties();
}

QString TextInput::text() const
{
    return m_textDisplay ? m_textDisplay->property("text").toString() : QString();
}

QString TextInput::valueDisplay() const
{
    if (isNone(m_value))
        return "";
    if (!formatsWith<NullFormatter>() && qIsNaN(toNumber(m_value)))
        return NOT_A_NUMBER;
    return formatter()->format(m_value);
}

void TextInput::updateValueDisplayObject()
{
    if (!m_textDisplay)
        return;
    if (m_prompt == "") {
        showText(valueDisplay());
        doValidation();
    } else if (isNone(m_value) || m_value == QVariant("")) {
        showText("");
    } else if (!isNumeric() || !qIsNaN(toNumber(m_value))) {
        showText(valueDisplay());
    }
}

void TextInput::setPrompt(const QString& prompt)
{
    updateAndNotify(this, m_prompt, prompt, &TextInput::promptChanged);
}

void TextInput::setNumeric(bool numeric)
{
    if (m_numeric.update(numeric)) {
        invalidateProperties();
        emit isNumericChanged();
    }
}

void TextInput::setMinimum(double minimum)
{
    if (m_minimum.update(minimum))
        settingChanged();
}

void TextInput::setMaximum(double maximum)
{
    if (m_maximum.update(maximum))
        settingChanged();
}

void TextInput::setStepSize(double step)
{
    m_stepSize.assign(step);
    settingChanged();
}

void TextInput::setRestriction(const QString& restriction)
{
    m_restriction.assign(restriction);
    settingChanged();
}

void TextInput::setFormatter(std::shared_ptr<IFormatter> formatter)
{
    if (formatter)
        formatter->setValue(this->formatter()->value());
    ValueControl::setFormatter(std::move(formatter));
    m_isFormatterChanged = true;
    invalidateProperties();
}

void TextInput::onKeyUpHandler(int key)
{
    // A key that moved the cursor or selected has left nothing new to read.
    if (m_isEditUnread)
        takeTypedValue();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    finishEdit();
    AccessibilityUtils::queue(text());
}

void TextInput::dispatchValueChanged()
{
    const bool isAtBound = looselyEqual(m_value, maximum()) || looselyEqual(m_value, minimum());
    if (valueChangeFlag() && (isAtBound || !looselyEqual(m_value, prevChangeValue))) {
        prevChangeValue = m_value;
        raiseValueChanged();
    }
}

void TextInput::doValidation()
{
    if (validationFunction) {
        validationFunction();
    } else {
        const bool isMissing = isRequired() && (text().isEmpty() || text() == NOT_A_NUMBER);
        if (isRequireIndicatorDisplayInternal && isRequiredIndicatorShown)
            setPartProperty(m_requireIndicatorDisplay, "visible", isMissing);
        if (!isMissing)
            setErrorString({});
        setValid(!isMissing);
    }
    if (isRequireIndicatorDisplayInternal)
        isRequiredIndicatorShown = false;
    raiseValidateControl();
}

double TextInput::nearestValidValue(double value, double step) const
{
    return ValueGrid{minimum(), maximum(), step}.nearest(value);
}

void TextInput::commitValue(double number)
{
    if (looselyEqual(m_value, number))
        return;
    m_value = ValueGrid{minimum(), maximum()}.clamped(number);
    emit valueCommit();
}

void TextInput::partAdded(const QString&, QObject* part)
{
    if (part != m_textDisplay)
        return;
    m_handlesEveryEdit = getStyle("platform") == "mobile";
    part->installEventFilter(this);
    m_shownText = text();
    // QML's text field has no public C++ class to name the signal by.
    connect(part, SIGNAL(textChanged()), this, SLOT(onFieldTextChanged()));
    if (!isNone(m_value) && !m_valueSetInCode.isChanged())
        updateValueDisplayObject();
}

void TextInput::partRemoved(const QString&, QObject* part)
{
    part->removeEventFilter(this);
    m_isFocused = false;
}

void TextInput::commitProperties()
{
    ValueControl::commitProperties();
    commitBounds();
    if (std::exchange(m_isFormatterChanged, false))
        commitFormatter();
    commitValueAndGrid();
    if (m_numeric.takeChange())
        commitMode();
    m_restriction.takeChange();
}

bool TextInput::eventFilter(QObject*, QEvent* event)
{
    bool isSwallowed = false;
    guarded([&] { isSwallowed = filterFieldEvent(*event); });
    return isSwallowed;
}

/// Whatever this control did not write is an edit, also when a screen reader sets the text.
void TextInput::onFieldTextChanged()
{
    guarded([this] {
        if (text() == m_shownText || !restrictEdit())
            return;
        m_isEditUnread = true;
        if (m_handlesEveryEdit)
            onChangeHandler();
        else if (m_keysDown.isEmpty()) // Pasted, or from a soft keyboard: no key release will come.
            takeTypedValue();
    });
    emit textChanged();
}

void TextInput::settingChanged()
{
    invalidateProperties();
    emit inputSettingsChanged();
}

/// The bound that was set last gives way to the other.
void TextInput::commitBounds()
{
    if (!(minimum() > maximum()))
        return;
    if (m_maximum.isChanged())
        m_maximum.assign(minimum());
    else
        m_minimum.assign(maximum());
    emit inputSettingsChanged();
}

void TextInput::commitFormatter()
{
    if (toNumber(formatter()->getFormatProperty("precision")) == -1) {
        m_stepSize.assign(0);
        formatter()->setFormatProperty("rounding", "none");
        emit inputSettingsChanged();
    }
    updateValueDisplayObject();
}

void TextInput::commitValueAndGrid()
{
    const bool isValueSet = m_valueSetInCode.takeChange();
    bool isChanged = isValueSet;
    for (Tracked<double>* setting : {&m_minimum, &m_maximum, &m_stepSize})
        isChanged |= setting->takeChange();
    if (!isChanged)
        return;

    const QVariant value = isValueSet ? *m_valueSetInCode : m_value;
    const bool isEmptied = isValueSet && isNone(value);
    if (!isEmptied && (isNumeric() || !formatsWith<NullFormatter>()))
        commitValue(nearestValidValue(toNumber(value), stepSize()));
    else
        m_value = value;
    updateValueDisplayObject();
}

void TextInput::commitMode()
{
    if (isNumeric()) {
        m_value = toNumber(m_value);
    } else {
        m_value = isNone(m_value) ? "" : toText(m_value);
        if (!m_restriction.isChanged())
            setRestriction("");
    }
    updateValueDisplayObject();
}

/// Returns true for an event that the field must not see.
bool TextInput::filterFieldEvent(QEvent& event)
{
    // What comes as soon as the focus does finds the field ready.
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
        prepareEdit();
    m_selectionBeforeInput.reset();
    switch (event.type()) {
    case QEvent::InputMethod:
        m_selectionBeforeInput = selection();
        break;
    case QEvent::FocusIn:
        onFocusInHandler();
        break;
    case QEvent::FocusOut:
        onFocusOutHandler();
        break;
    case QEvent::KeyPress:
        m_selectionBeforeInput = selection();
        return onKeyDown(static_cast<QKeyEvent&>(event));
    case QEvent::KeyRelease:
        // The Tab that led here was pressed elsewhere, and is no edit of this field.
        if (const int key = static_cast<QKeyEvent&>(event).key(); m_keysDown.remove(key))
            onKeyUpHandler(key);
        break;
    case QEvent::MouseButtonPress:
        m_pressPosition = static_cast<QSinglePointEvent&>(event).scenePosition();
        break;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QSinglePointEvent&>(event);
        const qreal distance = (mouse.scenePosition() - m_pressPosition).manhattanLength();
        // A tap, as against a drag that selects. The field has yet to place its cursor.
        if (mouse.button() == Qt::LeftButton
            && distance < qGuiApp->styleHints()->startDragDistance())
            callLater(this, [this] {
                if (m_textDisplay && m_textDisplay->hasActiveFocus())
                    onFocusInHandler();
            });
        break;
    }
    default:
        break;
    }
    return false;
}

/// Returns true for a character that is not allowed, which must not replace the selection either.
bool TextInput::onKeyDown(const QKeyEvent& event)
{
    m_keysDown.insert(event.key());
    const QString typed = event.text();
    const bool isCharacter = !typed.isEmpty() && typed.front().isPrint()
        && !event.modifiers().testFlag(Qt::ControlModifier);
    return isCharacter && StringUtil::formatString(typed, restriction()).isEmpty();
}

void TextInput::onFocusInHandler()
{
    m_isFocused = true;
    std::optional<QString> editedText;
    if (formatsWith<PercentageFormatter>()) {
        editedText = text().remove(currencySymbol());
    } else if (!formatsWith<NullFormatter>()) {
        if (qIsNaN(toNumber(m_value)) && m_prompt != "")
            editedText = "";
        else if (!text().isEmpty())
            editedText = toText(m_value);
    }
    AccessibilityUtils::say("Text input, " + editedText.value_or(text()));
    // The text and the cursor move once the focus has, since a screen reader takes a field whose
    // cursor moves before it hears of the field's focus as its focus, without naming it.
    m_editToPrepare = editedText;
    m_isEditPending = true;
    QMetaObject::invokeMethod(this, &TextInput::prepareEdit, Qt::QueuedConnection);
}

void TextInput::prepareEdit()
{
    if (!std::exchange(m_isEditPending, false) || !m_isFocused)
        return;
    if (m_editToPrepare)
        showText(*m_editToPrepare);
    if (editable)
        QMetaObject::invokeMethod(m_textDisplay, "selectAll");
}

void TextInput::onFocusOutHandler()
{
    m_keysDown.clear();
    if (m_isEditUnread)
        takeTypedValue();
    m_isFocused = false;
    finishEdit();
    AccessibilityUtils::queue("Text input " + text());
}

/// Reads a number also with the NullFormatter, so that an emptied field takes the minimum.
void TextInput::onChangeHandler()
{
    if (isNumeric())
        takeTypedNumber();
    else
        takeTypedValue();
}

/// Drops what the edit brought in against the restriction or beyond `maxChars`, and refuses an edit
/// for which the limit leaves no room. The field's own validator and limit would cut formatted
/// texts as well. Returns false for a refused edit, which leaves the text as it was.
bool TextInput::restrictEdit()
{
    // Without an input that reached the field, the selection that it reports will do: it reports
    // the new one only after it has announced the new text.
    const Edit edit =
        editBetween(m_shownText, text(), m_textDisplay->property("cursorPosition").toInt(),
                    std::exchange(m_selectionBeforeInput, std::nullopt).value_or(selection()));
    const auto allowed = [this](const QString& part) {
        return StringUtil::formatString(part, restriction());
    };
    const QString head = allowed(edit.head);
    const QString tail = allowed(edit.tail);
    QString inserted = allowed(edit.inserted);
    if (maxChars > 0) {
        // The characters that stay are counted as the field keeps them, so a grouping sign that it
        // drops is no room. Where they fill the limit already, an input may take only the place of
        // what it replaces: a text too long is never cut where the user did not type.
        const qsizetype staying = head.size() + tail.size();
        inserted.truncate(staying < maxChars ? maxChars - staying : allowed(edit.replaced).size());
    }

    if (inserted.isEmpty() && !allowed(edit.inserted).isEmpty()) {
        const auto start = int(edit.head.size());
        showText(m_shownText);
        QMetaObject::invokeMethod(m_textDisplay, "select", Q_ARG(int, start),
                                  Q_ARG(int, start + int(edit.replaced.size())));
        return false;
    }
    const QString edited = text();
    showText(head + inserted + tail);
    if (m_shownText != edited)
        setPartProperty(m_textDisplay, "cursorPosition", head.size() + inserted.size());
    return true;
}

std::pair<qsizetype, qsizetype> TextInput::selection() const
{
    return {m_textDisplay->property("selectionStart").toInt(),
            m_textDisplay->property("selectionEnd").toInt()};
}

void TextInput::takeTypedValue()
{
    if (!formatsWith<NullFormatter>())
        return takeTypedNumber();
    acceptTyped(text());
}

void TextInput::takeTypedNumber()
{
    QString typed = text();
    if (isNumeric())
        typed.remove(currencySymbol()).remove(',');

    const bool isPercent = formatsWith<PercentageFormatter>();
    const double number =
        nearestValidValue(leadingNumber(typed) / (isPercent ? 100 : 1), stepSize());
    if (number == maximum())
        showText(isPercent ? percentText(number) : numberText(number));
    acceptTyped(qIsNaN(number) ? minimum() : number);
}

void TextInput::acceptTyped(const QVariant& value)
{
    m_isEditUnread = false;
    m_value = value;
    formatter()->setValue(value);
    if (liveUpdate && isRequired() && text().isEmpty())
        setErrorString(REQUIRED_ERROR);

    isRequiredIndicatorShown = true;
    doValidation();
    emit valueCommit();
    if (liveUpdate)
        dispatchValueChanged();
}

void TextInput::finishEdit()
{
    updateValueDisplayObject();
    dispatchValueChanged();
}

void TextInput::showText(const QString& text)
{
    m_shownText = text;
    setPartProperty(m_textDisplay, "text", text);
}

void TextInput::setErrorString(const QString& error)
{
    updateAndNotify(this, m_errorString, error, &TextInput::errorStringChanged);
}

QString TextInput::currencySymbol() const
{
    return formatter()->getFormatProperty("currencySymbol").toString();
}

} // namespace kit

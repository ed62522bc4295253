/*
 * Turns writes from the program, the thumb, the track and the buttons into one committed value,
 * and raises a value change once the user pauses. Setters store what they are given and
 * invalidate; commitProperties() then settles range and steps, snaps the value, and brings styles,
 * format and base value up to date. setValue() hands the result to the inner slider and restarts
 * the report delay, at whose end valueChangeFlag() decides whether a report is due. Movements of
 * the inner slider come back through writeValue(), and m_isFollowingSlider keeps a value handed to
 * it from returning as a new one.
 */
#include "kit/ui/controls/CompositeSlider.h"

#include "kit/accessibility/AccessibilityUtils.h"
#include "kit/formatter/DataProviderFormatter.h"
#include "kit/util/NumberUtils.h"
#include "kit/util/ValueGrid.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

#include <QCursor>
#include <QScopedValueRollback>

#include <cmath>

using namespace platform;

namespace kit {

namespace {
// Longer than FAST_TIME_INCREMENT, so quick steps keep restarting the delay, but shorter than
// SLOW_TIME_INCREMENT: there it runs out between two steps of a held button, and valueChangeFlag()
// has to hold the report back.
constexpr std::chrono::milliseconds REPORT_DELAY{250};
}

// The names are moved into m_names, which is declared before m_styles, so the style name must be
// read from the member and not from the emptied parameter.
CompositeSlider::CompositeSlider(Names names, QQuickItem* parent)
    : ValueControl(parent)
    , m_names(std::move(names))
    , m_dataTipFormat([this](double value) { return getValueDisplay(value); })
    , m_styles(this, m_names.includeDisplayStyle)
{
    declarePart("slider", m_slider, Need::Required);
    declarePart("btnPlus", m_btnPlus, Need::Required);
    declarePart("btnMinus", m_btnMinus, Need::Required);
    declarePart("contentGroup", m_contentGroup);
    setValid(false);
    localization().isStrict = true;

    m_repeater.setPeriod(FAST_TIME_INCREMENT);
    connect(&m_repeater, &StepRepeater::stepped, this,
            [this](bool isUp) { changeValueByStep(isUp); });
    connect(&m_repeater, &StepRepeater::finished, this, &CompositeSlider::finishStepping);
    connect(this, &ValueControl::formatterChanged, this, [this] {
        m_hasFormatterChanged = true;
        invalidateProperties();
    });
    connect(this, &ValueControl::baseValueChanged, this, [this] {
        m_hasBaseValueChanged = true;
        invalidateProperties();
    });
}

void CompositeSlider::writeValue(double value)
{
    // While a thumb glides between items its positions are fractions that must not become the
    // value, so writes are dropped until onThumbReleased() queues the final position itself.
    // Not-a-number differs even from itself, so writing it queues a commit each time.
    if (value != this->value() && !(m_isThumbPressed && isDataProviderMode()))
        setPendingValue(value);
}

void CompositeSlider::setMinimum(double minimum)
{
    // The lock depends on the formatter alone, so a range of one's own has to be written before a
    // DataProviderFormatter is set.
    if (isGridLocked())
        return;
    m_minimum.assign(minimum);
    invalidateProperties();
}

void CompositeSlider::setMaximum(double maximum)
{
    if (!isGridLocked() && m_maximum.update(maximum))
        invalidateProperties();
}

void CompositeSlider::setStepSize(double stepSize)
{
    if (!isGridLocked() && m_stepSize.update(stepSize))
        invalidateProperties();
}

void CompositeSlider::setSnapInterval(double interval)
{
    if (isGridLocked())
        return;
    // Not-a-number gives up the separate grid: commitGrid() then copies the step size into the
    // snap interval.
    m_isSnapIntervalExplicit = !std::isnan(interval);
    if (m_isSnapIntervalExplicit)
        m_snapInterval.update(interval);
    else
        m_snapInterval.assign(1);
    invalidateProperties();
}

void CompositeSlider::setShowDataTip(bool show)
{
    m_showDataTip.assign(show);
    invalidateProperties();
    emit settingsChanged();
}

void CompositeSlider::setDataProvider(const QVariantList& items)
{
    m_dataProvider.assign(items);
    invalidateProperties();
    emit settingsChanged();
}

void CompositeSlider::setDataTipFormatFunction(AdvancedHSlider::FormatFunction function)
{
    m_dataTipFormat.assign(std::move(function));
    invalidateProperties();
}

void CompositeSlider::changeValueByStep(bool isUp, const QString& incrementType)
{
    // A minor step is one snap interval, any other type one step size. A snap interval of 0 allows
    // any value and so gives no distance to step by. Steps count from the committed value, not
    // from a waiting one: at 5 with a step of 1, two calls before the commit step both ask for 6.
    const double step = incrementType == IncrementType::MINOR ? snapInterval() : stepSize();
    if (step == 0)
        return;
    // Counted from no value, the buttons would never lead to one.
    writeValue(std::isnan(m_value) ? minimum() : m_value + (isUp ? step : -step));
}

QString CompositeSlider::getValueDisplay(double value) const
{
    // Items are formatted by position, so a thumb gliding at 2.4 with an interval of 1 shows the
    // label of item 2.
    if (isDataProviderMode())
        return formatter()->format(NumberUtils::getRoundedToNearest(value, snapInterval())
                                   / snapInterval());

    const QString text = formatter()->format(value);
    return text.isEmpty() ? emptyValueText() : text;
}

void CompositeSlider::updateValueDisplay(double value)
{
    if (valueDisplayObject())
        showValueText(getValueDisplay(value));
}

void CompositeSlider::resetAccessibility(const QObject* focusedPart)
{
    // A part that is absent enters the table under a null key, which is why focusedPart is tested
    // for null before the lookup.
    const QHash<const QObject*, QString> openings{
        {m_slider, "Slider, "},
        {m_btnPlus, "Slider plus button, "},
        {m_btnMinus, "Slider minus button, "},
    };
    if (focusedPart && !isTimerRunning && openings.contains(focusedPart))
        AccessibilityUtils::say(openings[focusedPart] + formatter()->format(value()));
}

bool CompositeSlider::valueChangeFlag() const
{
    // Changes made by the program never set m_hasUserActed and so go unreported. A held thumb or
    // button holds the report back unless liveDragging is set.
    return m_hasUserActed && (liveDragging || !(m_isThumbPressed || m_repeater.isHeld()));
}

void CompositeSlider::doValidation()
{
    // Not-a-number means that no value was chosen, which is an error only where one is required.
    // The result is stored before it is announced.
    setValid(!isRequired() || !std::isnan(value()));
    raiseValidateControl();
}

void CompositeSlider::onIncrementButtonFocusIn(const QObject* button)
{
    // With the focus on a button, the inner slider's commits are ignored; movements of it by the
    // user still arrive through slider_changeHandler().
    m_isFollowingSlider = false;
    resetAccessibility(button);
}

void CompositeSlider::onIncrementButtonFocusOut()
{
    m_isFollowingSlider = true;
}

void CompositeSlider::slider_valueCommitHandler()
{
    if (!m_isFollowingSlider)
        return;
    // The thumb may stand between two items. At 1.6 the text already shows item 2, though
    // writeValue() ignores the value until the release.
    const double shown = isDataProviderMode() ? roundHalfUp(m_slider->value()) : m_slider->value();
    updateValueDisplay(shown);
    writeValue(shown);
}

/// A drag has its own handlers; this is for the track and the keys.
void CompositeSlider::slider_changeHandler()
{
    isTrackClicked = false;
    if (m_isThumbPressed)
        return;
    // A screen reader moves the slider without taking the focus from a button.
    writeValue(m_slider->value());
    // Without this mark the report would be dropped when the delay ends.
    noteUserAction();
    dispatchValueChanged();
}

void CompositeSlider::slider_trackClickedHandler()
{
    isTrackClicked = true;
    noteUserAction();
    dispatchValueChanged();
}

void CompositeSlider::showValueText(const QString& text)
{
    setPartProperty(valueDisplayObject(), "text", text);
}

bool CompositeSlider::commitFormatChanges()
{
    // The change is taken only when there is a slider to receive it; attachSlider() hands the
    // function to one that arrives later.
    if (m_slider && m_dataTipFormat.takeChange())
        m_slider->setDataTipFormatFunction(*m_dataTipFormat);
    if (!std::exchange(m_hasFormatterChanged, false))
        return false;

    // Labels take longer to read than numbers, so a held button steps through them at the slower
    // period.
    const bool showsLabels = formatsWith<DataProviderFormatter>();
    m_repeater.setPeriod(showsLabels ? SLOW_TIME_INCREMENT : FAST_TIME_INCREMENT);
    if (isDataProviderMode())
        useItemRange();
    if (showsLabels)
        formatter()->setDataProviderDictionary(dataProvider());

    const QVariant precision = formatter()->getFormatProperty("precision");
    if (m_slider && precision.isValid())
        m_slider->setDataTipPrecision(precision.toInt());
    return true;
}

double CompositeSlider::nearestValidValue(double value, double interval) const
{
    // The interval is a parameter because the value lies on the snap interval, but the base value
    // on the step size.
    return ValueGrid{minimum(), maximum(), interval}.nearest(value);
}

double CompositeSlider::nearestValidSize(double size) const
{
    // Rounds to a multiple of the snap interval, but never to none. With an interval of 5, a step
    // of 12 becomes 10, and a step of 1 would round to 0 and becomes 5.
    const double rounded = NumberUtils::getRoundedToNearest(size, snapInterval());
    return std::abs(rounded) < snapInterval() ? snapInterval() : rounded;
}

void CompositeSlider::setValue(double value)
{
    // The inner slider and m_value are brought up to date before valueCommitted goes out, so a
    // listener finds them in agreement. The delay starts for the program's changes too, but ends
    // without a report for them.
    handValueToSlider(value);
    m_value = ValueGrid{minimum(), maximum()}.clamped(value);
    updateValueDisplay(value);
    dispatchValueChanged();
    emit valueCommitted();
}

void CompositeSlider::onThumbPressed()
{
    dispatchEvent(this, Event(m_names.thumbPressedEvent));
    // Has to be read before noteUserAction(), which would make any running delay look like a
    // waiting report of the user's.
    const bool isReportWaiting = m_hasUserActed && m_reportDelay.isRunning();
    m_isThumbPressed = true;
    noteUserAction();

    if (isDataProviderMode()) {
        m_slider->setSnapInterval(snapIntervalFine);
        return;
    }
    // A drag moves by the coarser step: with a snap interval of 1 and a step size of 10 the thumb
    // jumps by 10, while the buttons still move by 1.
    if (stepSize() >= m_slider->snapInterval())
        m_slider->setSnapInterval(stepSize());
    // The press holds a waiting report back, so the release must make it even if nothing moves.
    m_thumbPressValue = isReportWaiting ? qQNaN() : m_slider->value();
    dispatchEvent(this, Event(HIDE_SLIDER_DATATIP_POPUP_WARNING));
}

void CompositeSlider::onThumbReleased()
{
    dispatchEvent(this, Event(m_names.thumbReleasedEvent));
    m_isThumbPressed = false;
    m_slider->setSnapInterval(snapInterval());

    // Not-a-number is unequal to every value, so a press that held back a report always commits
    // here, even if the thumb has not moved.
    if (m_slider->value() != m_thumbPressValue) {
        // Bypasses writeValue(), which would ignore a value the drag has already written, and then
        // no new delay would start. For items, a thumb let go at 2.6 is snapped to 3 in the commit
        // step.
        setPendingValue(m_slider->value());
        queueValueText();
    }
    dispatchEvent(this, Event(THUMB_RELEASE));
}

void CompositeSlider::onThumbDragged()
{
    dispatchEvent(this, Event(HIDE_SLIDER_DATATIP_POPUP_WARNING));
}

void CompositeSlider::startDispatchValueChangedTimer()
{
    // Each call begins the wait again: changes at 0, 100 and 200 ms lead to one report at 450 ms.
    m_reportDelay.start(REPORT_DELAY, [this] { dispatchValueChangedTimer_completeHandler(); });
}

void CompositeSlider::dispatchValueChangedTimer_completeHandler()
{
    if (!valueChangeFlag())
        return;
    // After a report within a drag, the value at the press is no longer the last one reported, so
    // the release commits even if the thumb has returned there.
    m_thumbPressValue = qQNaN();
    // A drag that goes on is still the user's action.
    m_hasUserActed = m_isThumbPressed;
    dispatchEvent(this, Event(HIDE_SLIDER_DATATIP_POPUP_WARNING));
    raiseValueChanged();
}

void CompositeSlider::partAdded(const QString&, QObject* part)
{
    if (part == m_slider)
        attachSlider();
    else if (part == m_btnPlus || part == m_btnMinus)
        attachButton(*static_cast<ButtonBase*>(part));
    else if (part == valueDisplayObject())
        m_styles.attachDisplay(*static_cast<QQuickItem*>(part));
}

void CompositeSlider::partRemoved(const QString&, QObject* part)
{
    if (part == m_slider) {
        m_slider->release();
    } else if (part == m_btnPlus || part == m_btnMinus) {
        m_repeater.unwatch(*static_cast<ButtonBase*>(part));
        // A button removed while it has the focus may not report losing it, and the inner slider
        // would stay ignored.
        onIncrementButtonFocusOut();
    }
}

void CompositeSlider::commitProperties()
{
    ValueControl::commitProperties();

    // When the limits cross, a changed maximum gives way, otherwise the minimum does. With 0 to
    // 100, writing a maximum of -5 leaves it at 0, and writing a minimum of 150 leaves it at 100.
    if (minimum() > maximum() && m_maximum.isChanged())
        m_maximum.assign(minimum());
    else if (minimum() > maximum())
        m_minimum.assign(maximum());

    if (m_dataProvider.takeChange() && !dataProvider().isEmpty()) {
        m_repeater.setPeriod(SLOW_TIME_INCREMENT);
        takeItems();
        useItemRange();
        // A list of the same length leaves the range as it was. The mark makes commitGrid() ask
        // for a new commit of the value all the same, which also refreshes the label shown.
        m_minimum.markChanged();
    }

    const bool hasGridChanged = commitGrid();
    if (m_pendingValue || hasGridChanged) {
        // Read before the reset, since value() prefers the pending one. The reset precedes
        // setValue() so that value() gives the committed value while listeners run.
        const double wanted = value();
        m_pendingValue.reset();
        setValue(nearestValidValue(wanted, snapInterval()));
    }
    if (m_slider && m_showDataTip.takeChange())
        m_slider->setShowDataTip(showDataTip());

    // Both commits run before their results are combined; joined directly with ||, the first could
    // keep the second from running.
    const bool haveStylesChanged = commitStyleChanges();
    const bool hasFormatChanged = commitFormatChanges();
    if (std::exchange(m_hasBaseValueChanged, false) || hasGridChanged || hasFormatChanged)
        commitBaseValue();
    if (haveStylesChanged || hasFormatChanged)
        updateValueDisplay(m_value);
}

void CompositeSlider::setPendingValue(double value)
{
    m_pendingValue = value;
    invalidateProperties();
}

void CompositeSlider::adoptSlider()
{
    if (!m_slider)
        return;
    auto properties = AccessibilityProperties::of(m_slider).value_or(AccessibilityProperties());
    properties.silent = true;
    properties.attachTo(m_slider);
    handGridToSlider();
}

/// The skin sets a cursor of its own, and a style may replace the skin.
void CompositeSlider::showHandCursor(SkinnableComponent& part)
{
    // The part is both sender and context, so the connection ends with it and the captured
    // reference cannot outlive it.
    connect(&part, &Component::updateComplete, &part, [&part] {
        if (part.skin())
            part.skin()->setCursor(Qt::PointingHandCursor);
    });
}

bool CompositeSlider::isGridLocked() const
{
    return formatsWith<DataProviderFormatter>();
}

bool CompositeSlider::isDataProviderMode() const
{
    return !dataProvider().isEmpty() && formatsWith<DataProviderFormatter>();
}

void CompositeSlider::attachSlider()
{
    m_styles.attachSlider(*m_slider);
    // The inner slider is always live so that the text follows the thumb. The property
    // liveDragging of this class governs only the reports.
    m_slider->setLiveDragging(true);
    m_slider->setShowDataTip(showDataTip());
    m_slider->setDataTipFormatFunction(*m_dataTipFormat);
    handValueToSlider(m_value);
    m_hasBaseValueChanged = true;

    connect(m_slider, &SliderBase::valueCommitted, this,
            &CompositeSlider::slider_valueCommitHandler);
    connect(m_slider, &SliderBase::moved, this, &CompositeSlider::slider_changeHandler);
    connect(m_slider, &SliderBase::thumbPressed, this, &CompositeSlider::onThumbPressed);
    connect(m_slider, &SliderBase::thumbDragged, this, &CompositeSlider::onThumbDragged);
    connect(m_slider, &SliderBase::thumbReleased, this, &CompositeSlider::onThumbReleased);
    addEventListener(m_slider, AdvancedHSlider::TRACK_CLICKED, this,
                     &CompositeSlider::slider_trackClickedHandler);
    connect(m_slider, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
        if (hasFocus)
            resetAccessibility(m_slider);
    });
    // The marker does not follow a new size or range by itself, so it is placed again after each
    // update.
    connect(m_slider, &Component::updateComplete, this, [this] {
        if (m_markedValue)
            m_slider->positionBaseValueDisplay(*m_markedValue);
    });
}

void CompositeSlider::attachButton(ButtonBase& button)
{
    const bool isPlus = &button == m_btnPlus;
    showHandCursor(button);
    m_styles.attachButton(button, isPlus);
    m_repeater.watch(button, isPlus);
    connect(&button, &QQuickItem::activeFocusChanged, this, [this, &button](bool hasFocus) {
        if (hasFocus)
            onIncrementButtonFocusIn(&button);
        else
            onIncrementButtonFocusOut();
    });
}

void CompositeSlider::finishStepping(bool hasRepeated)
{
    noteUserAction();
    // Sliding off makes no last step, and the delay of the step before may have run out.
    if (hasRepeated && !m_reportDelay.isRunning())
        dispatchValueChanged();
}

void CompositeSlider::useItemRange()
{
    // Three items give positions 0 to 2 in steps of 1. The fields are written directly because the
    // setters are locked in this mode. commitFormatChanges() calls this after commitGrid() has
    // run, so another commit step must be requested.
    m_minimum.update(0);
    m_maximum.update(double(dataProvider().size() - 1));
    m_snapInterval.update(1);
    m_stepSize.update(1);
    enterItemRange();
    invalidateProperties();
}

/// Tells whether the value must be snapped again.
bool CompositeSlider::commitGrid()
{
    if (m_stepSize.isChanged() || m_snapInterval.isChanged()) {
        if (m_isSnapIntervalExplicit)
            m_stepSize.assign(nearestValidSize(stepSize()));
        else
            m_snapInterval.assign(stepSize());
    }

    bool needsSnapping = false;
    // Every mark has to be taken, hence |= and no early exit. A new step size alone reaches the
    // inner slider but leaves the value where it is.
    for (Tracked<double>* setting : {&m_minimum, &m_maximum, &m_snapInterval})
        needsSnapping |= setting->takeChange();
    if (m_stepSize.takeChange() || needsSnapping) {
        handGridToSlider();
        emit gridChanged();
    }
    return needsSnapping;
}

void CompositeSlider::handGridToSlider()
{
    if (!m_slider)
        return;
    m_slider->setMaximum(maximum());
    m_slider->setMinimum(minimum());
    m_slider->setStepSize(stepSize());
    // A pressed thumb has a grid of its own, which onThumbReleased() replaces.
    if (!m_isThumbPressed)
        m_slider->setSnapInterval(snapInterval());
}

void CompositeSlider::handValueToSlider(double value)
{
    // Restores the former state instead of setting true, since a focused button may already have
    // turned following off.
    const QScopedValueRollback withoutEcho(m_isFollowingSlider, false);
    if (m_slider)
        m_slider->setValue(value);
}

void CompositeSlider::commitBaseValue()
{
    if (!m_slider || !m_slider->baseValueDisplay())
        return;
    if (isNone(baseValue())) {
        m_markedValue.reset();
        m_slider->baseValueDisplay()->setLabel({});
        return;
    }

    // The marker lies on the step size: with a minimum of 0 and steps of 10, a base value of 42 is
    // marked at 40. It is kept for placing it again after later updates.
    m_markedValue = nearestValidValue(toNumber(baseValue()), stepSize());
    m_slider->baseValueDisplay()->setLabel(formatter()->format(*m_markedValue));
    formatter()->setValue(value());
    m_slider->positionBaseValueDisplay(*m_markedValue);
}

} // namespace kit

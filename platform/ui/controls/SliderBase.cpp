/*
 * Turns pointer moves and keys into a value within the range, and places the thumb and its data
 * tip to match. What the user changes goes through moveTo(), which adds moved() to the
 * valueCommitted() that storeValue() raises for a change from any side. A new value or range is
 * brought into line at the next commit step, while a drag that is not live keeps its value aside
 * until release().
 */
#include "platform/ui/controls/SliderBase.h"

#include "platform/core/Error.h"
#include "platform/core/Tracked.h"
#include "platform/text/Conversions.h"

#include <algorithm>

namespace platform {

SliderBase::SliderBase(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("track", m_track);
    declarePart("thumb", m_thumb);
    declarePart("dataTip", m_dataTip);

    // valueCommitted() is among them so that a value set from outside is checked too. As the check
    // waits for the commit step, setValue(150) followed by setMaximum(200) keeps 150 and is not
    // cut to 100.
    for (const auto changed :
         {&SliderBase::minimumChanged, &SliderBase::maximumChanged, &SliderBase::valueCommitted}) {
        connect(this, changed, this, [this] {
            m_needsValidValue = true;
            invalidateProperties();
        });
    }
}

void SliderBase::setMinimum(double minimum)
{
    updateAndNotify(this, m_minimum, minimum, &SliderBase::minimumChanged);
}

void SliderBase::setMaximum(double maximum)
{
    updateAndNotify(this, m_maximum, maximum, &SliderBase::maximumChanged);
}

void SliderBase::setStepSize(double stepSize)
{
    updateAndNotify(this, m_stepSize, stepSize, &SliderBase::stepSizeChanged);
}

void SliderBase::setValue(double value)
{
    storeValue(value);
}

void SliderBase::setShowDataTip(bool show)
{
    m_showDataTip = show;
    invalidateProperties();
}

void SliderBase::setDataTipFormatFunction(FormatFunction function)
{
    m_dataTipFormatFunction = std::move(function);
    invalidateProperties();
}

void SliderBase::pressThumb(double x)
{
    m_gripX = x;
    m_gripPosition = positionOf(m_value);
    guarded([this] { gripThumb(); });
}

void SliderBase::dragThumb(double x)
{
    // The thumb moves by the pointer's distance from where it was gripped, so it does not jump to
    // the pointer. With a travel of 200, a grip at 0.25 and a pointer 40 further right, the
    // position is 0.25 + 40 / 200 = 0.45. A thumb as wide as its track has no travel to divide by.
    if (m_grip == Grip::Thumb && m_track && m_thumb && thumbTravel() > 0)
        guarded([&] { dragTo(m_gripPosition + (x - m_gripX) / thumbTravel()); });
}

void SliderBase::pressTrack()
{
    m_grip = Grip::TrackPressed;
}

/// The first move brings the thumb under the pointer. From then on the pointer drags it.
void SliderBase::moveOnTrack(double position)
{
    guarded([&] {
        if (m_grip == Grip::TrackPressed) {
            m_grip = Grip::TrackClicked;
            moveTo(valueAt(position));
            return;
        }
        if (m_grip == Grip::TrackClicked)
            gripThumb();
        if (m_grip == Grip::Thumb)
            dragTo(position);
    });
}

void SliderBase::release()
{
    // A mere click on the track has stored its value already and ends here, without
    // thumbReleased().
    if (std::exchange(m_grip, Grip::None) != Grip::Thumb)
        return;
    invalidateProperties();
    guarded([this] {
        if (const auto dragged = std::exchange(m_draggedValue, std::nullopt))
            moveTo(*dragged);
        emit thumbReleased();
    });
}

bool SliderBase::pressKey(int key)
{
    const double from = qIsNaN(m_value) ? m_minimum : m_value;
    const QHash<int, double> targets{
        {Qt::Key_Left, from - m_stepSize},  {Qt::Key_Down, from - m_stepSize},
        {Qt::Key_Right, from + m_stepSize}, {Qt::Key_Up, from + m_stepSize},
        {Qt::Key_Home, m_minimum},          {Qt::Key_End, m_maximum},
    };
    if (!targets.contains(key))
        return false;
    guarded([&] { moveTo(nearestValidValue(targets[key])); });
    return true;
}

double SliderBase::nearestValidValue(double value) const
{
    // std::clamp needs an upper bound that is not below the lower one: with a minimum of 10 and a
    // maximum of 5, the result is 10.
    return std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
}

double SliderBase::positionOf(double value) const
{
    const double range = m_maximum - m_minimum;
    const double position = range > 0 ? (value - m_minimum) / range : 0;
    return qIsFinite(position) ? position : 0;
}

double SliderBase::thumbOffset() const
{
    const QPointF onTrack(positionOf(pendingValue()) * thumbTravel(), 0);
    return m_track->mapToItem(m_thumb->parentItem(), onTrack).x();
}

void SliderBase::partAdded(const QString&, QObject* part)
{
    if (part == m_track)
        connect(m_track, &QQuickItem::widthChanged, this, &Component::invalidateProperties);
}

void SliderBase::commitProperties()
{
    SkinnableComponent::commitProperties();
    // The flag is cleared first because a corrected value raises valueCommitted(), which sets it
    // again. The next pass then finds a valid value and ends the round.
    if (std::exchange(m_needsValidValue, false))
        storeValue(nearestValidValue(m_value));
}

void SliderBase::updateDisplayList(const QSizeF&)
{
    if (m_track && m_thumb)
        m_thumb->setX(roundHalfUp(thumbOffset()));

    const bool isTipShown = m_showDataTip && m_grip == Grip::Thumb;
    setPartProperty(m_dataTip, "visible", isTipShown);
    if (isTipShown) {
        setPartProperty(m_dataTip, "text",
                        m_dataTipFormatFunction
                            ? m_dataTipFormatFunction(pendingValue())
                            : QString::number(pendingValue(), 'f', m_dataTipPrecision));
    }
}

double SliderBase::valueAt(double position) const
{
    return nearestValidValue(m_minimum + position * (m_maximum - m_minimum));
}

void SliderBase::gripThumb()
{
    m_grip = Grip::Thumb;
    invalidateProperties();
    emit thumbPressed();
}

void SliderBase::dragTo(double position)
{
    if (m_liveDragging)
        moveTo(valueAt(position));
    else
        m_draggedValue = valueAt(position);
    invalidateProperties();
    emit thumbDragged();
}

bool SliderBase::storeValue(double value)
{
    // Not-a-number differs from itself, so without this test it would count as a change at each
    // commit step and ask for another step without end.
    return !(qIsNaN(value) && qIsNaN(m_value))
        && updateAndNotify(this, m_value, value, &SliderBase::valueCommitted);
}

void SliderBase::moveTo(double value)
{
    if (storeValue(value))
        emit moved();
}

} // namespace platform

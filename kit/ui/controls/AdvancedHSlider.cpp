/*
 * Extends a slider with a highlight that runs up to the thumb and a label that marks a base value
 * on the track. Style changes are only noted in styleChanged() and reach the highlight and the
 * label in commitProperties(). The highlight's width is derived from the thumb, and is worked out
 * again after each layout and whenever something else changes it. An event filter on the thumb
 * hides its focus ring while the pointer is over it.
 */
#include "kit/ui/controls/AdvancedHSlider.h"

#include "kit/util/ValueGrid.h"
#include "platform/event/EventDispatcher.h"
#include "platform/text/Conversions.h"

using namespace platform;

namespace kit {

namespace {

constexpr auto INTERACTION_MODE = "interactionMode";
constexpr auto FOCUS_THICKNESS = "focusThickness";
constexpr auto THEME_COLOR = "themeColor";

} // namespace

AdvancedHSlider::AdvancedHSlider(QQuickItem* parent)
    : SliderBase(parent)
    , m_styles(this,
               {{INCLUDE_TRACK_HIGHLIGHT, true},
                {TRACK_HIGHLIGHT_COLOR, {}},
                {INCLUDE_BASE_VALUE_DISPLAY, false}})
{
    declarePart("trackHighLight", m_trackHighLight);
    declarePart("baseValueDisplay", m_baseValueDisplay);
}

void AdvancedHSlider::positionBaseValueDisplay(double value)
{
    if (!m_baseValueDisplay || !track())
        return;
    // A skin that lays its content out measures a new label only then, and so sizes the marker.
    if (QQuickItem* skin = m_baseValueDisplay->skin())
        skin->ensurePolished();
    // The point is found in track coordinates and mapped to the label's parent, as the two may
    // have different origins. With a position of 0.25, a track 200 wide at the parent's origin and
    // a label 31 wide, the centre is 50 and x is 34.5, rounded to 35.
    const QPointF onTrack(positionOf(value) * track()->width(), 0);
    const double center = track()->mapToItem(m_baseValueDisplay->parentItem(), onTrack).x();
    m_baseValueDisplay->setX(roundHalfUp(center - m_baseValueDisplay->width() / 2));
}

void AdvancedHSlider::thumb_mouseRollOverHandler()
{
    if (auto* styled = qobject_cast<Component*>(thumb())) {
        // Saved before the style is set to 0, because the roll-out handler puts this value back.
        m_thumbFocusThickness = toInt32(toNumber(styled->getStyle(FOCUS_THICKNESS)));
        styled->setStyle(FOCUS_THICKNESS, 0);
    }
}

void AdvancedHSlider::thumb_mouseRollOutHandler()
{
    if (auto* styled = qobject_cast<Component*>(thumb()))
        styled->setStyle(FOCUS_THICKNESS, m_thumbFocusThickness);
}

void AdvancedHSlider::pressTrack()
{
    dispatchEvent(this, Event(TRACK_CLICKED));
    SliderBase::pressTrack();
}

double AdvancedHSlider::nearestValidValue(double value) const
{
    return ValueGrid{minimum(), maximum(), m_snapInterval}.nearest(value);
}

void AdvancedHSlider::createChildren()
{
    // The empty name marks all three styles as changed, so the first commit applies them even if
    // none was ever set.
    styleChanged({});
    SliderBase::createChildren();
}

void AdvancedHSlider::partAdded(const QString& name, QObject* part)
{
    SliderBase::partAdded(name, part);
    if (part == m_trackHighLight) {
        prepareHighlight();
    } else if (part == thumb()) {
        // Without this, Qt Quick sends the thumb no hover events, and the filter would have
        // nothing to act on.
        thumb()->setAcceptHoverEvents(true);
        thumb()->installEventFilter(this);
    } else if (part == m_baseValueDisplay) {
        // commitProperties() uses up a change of this style even while there is no label, so a
        // label that arrives later gets its visibility here.
        m_baseValueDisplay->setVisible(m_styles.read(INCLUDE_BASE_VALUE_DISPLAY).toBool());
    } else if (part == track()) {
        // An unset style differs from false, so the track stays visible unless it is switched off
        // explicitly.
        track()->setVisible(getStyle(INCLUDE_TRACK) != false);
    }
}

void AdvancedHSlider::partRemoved(const QString&, QObject* part)
{
    part->removeEventFilter(this);
}

void AdvancedHSlider::styleChanged(const QString& name)
{
    for (const auto* style :
         {INCLUDE_TRACK_HIGHLIGHT, TRACK_HIGHLIGHT_COLOR, INCLUDE_BASE_VALUE_DISPLAY}) {
        if (name.isEmpty() || name == style)
            m_styles.notice(style);
    }
}

void AdvancedHSlider::commitProperties()
{
    SliderBase::commitProperties();

    if (m_styles.takeChange(INCLUDE_TRACK_HIGHLIGHT) && m_trackHighLight)
        m_trackHighLight->setVisible(m_styles.value(INCLUDE_TRACK_HIGHLIGHT).toBool());
    if (m_styles.takeChange(TRACK_HIGHLIGHT_COLOR) && m_trackHighLight) {
        const QVariant color = m_styles.value(TRACK_HIGHLIGHT_COLOR);
        // QColor reads a number as 0xRRGGBB and makes it opaque: 16711680 becomes pure red. Other
        // values are passed on unchanged.
        m_trackHighLight->setStyle(THEME_COLOR, isNumber(color) ? QColor(color.toUInt()) : color);
    }
    if (m_styles.takeChange(INCLUDE_BASE_VALUE_DISPLAY) && m_baseValueDisplay)
        m_baseValueDisplay->setVisible(m_styles.value(INCLUDE_BASE_VALUE_DISPLAY).toBool());
}

void AdvancedHSlider::updateDisplayList(const QSizeF& size)
{
    SliderBase::updateDisplayList(size);
    sizeHighlight();
}

bool AdvancedHSlider::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::HoverEnter)
        thumb_mouseRollOverHandler();
    else if (event->type() == QEvent::HoverLeave)
        thumb_mouseRollOutHandler();
    // The event is only observed; returning true would keep it from the thumb.
    return false;
}

void AdvancedHSlider::prepareHighlight()
{
    // Calling setWidth() in the slot raises this signal again, but the second pass computes the
    // same width, which emits nothing, so it ends there.
    connect(m_trackHighLight, &QQuickItem::widthChanged, this, &AdvancedHSlider::sizeHighlight);

    QQuickItem* surface = m_trackHighLight->skin();
    setPartProperty(surface, "focusPolicy", Qt::NoFocus);
    if (surface && getStyle(INTERACTION_MODE) != "touch") {
        // What the highlight does not take reaches the track beneath it.
        surface->setAcceptedMouseButtons(Qt::NoButton);
        surface->setAcceptTouchEvents(false);
    }
}

void AdvancedHSlider::sizeHighlight()
{
    // The highlight ends at the thumb's centre: an offset of 40 and a thumb 15 wide give 47.5,
    // rounded to 48.
    if (thumb() && track() && m_trackHighLight)
        m_trackHighLight->setWidth(roundHalfUp(thumbOffset() + thumb()->width() / 2));
}

} // namespace kit

/*
 * Carries the styles set on the outer slider over to its inner slider, buttons and value display.
 * The attach methods apply the current styles to a part when it arrives, and commit() later passes
 * on what has changed since. Changes are tracked in m_watched and fetched through take(), which
 * yields each one once, so a change must be fetched a single time and shared among the parts that
 * need it.
 */
#include "kit/ui/controls/CompositeSliderStyles.h"

#include "kit/ui/controls/AdvancedHSlider.h"
#include "kit/util/NumberUtils.h"
#include "platform/text/Conversions.h"

#include <cmath>

using namespace platform;

namespace kit {

namespace {

constexpr auto SLIDER_WIDTH = "sliderWidth";
constexpr auto SLIDER_HEIGHT = "sliderHeight";
constexpr auto STYLE_NAME_SLIDER = "styleNameSlider";

constexpr auto INCLUDE_BUTTONS = "includeIncrementButton";
constexpr auto BUTTON_SIZE = "buttonSize";
constexpr auto STYLE_NAME_PLUS = "styleNamePlusButton";
constexpr auto STYLE_NAME_MINUS = "styleNameMinusButton";

constexpr auto STYLE_NAME_DISPLAY = "styleNameValueLabel";
constexpr auto DISPLAY_HEIGHT = "valueLabelHeight";
constexpr auto DISPLAY_WIDTH = "valueLabelWidth";
constexpr auto DISPLAY_MIN_WIDTH = "valueLabelMinWidth";
constexpr auto DISPLAY_MAX_WIDTH = "valueLabelMaxWidth";

constexpr double DEFAULT_BUTTON_SIZE = 15;
constexpr double BUTTON_SIZE_STEP = 5;

// Not-a-number stands for a size that was not given, which fitDisplay() relies on to tell a
// missing limit from a real one. The style that includes the display goes by a different name in
// each kind of slider and is therefore passed in.
QVariantMap defaults(const QString& includeDisplayStyle)
{
    QVariantMap styles{{AdvancedHSlider::TRACK_HIGHLIGHT_COLOR, {}}};
    for (const auto* flag : {INCLUDE_BUTTONS, AdvancedHSlider::INCLUDE_TRACK,
                             AdvancedHSlider::INCLUDE_TRACK_HIGHLIGHT})
        styles.insert(flag, true);
    for (const auto* size : {SLIDER_WIDTH, SLIDER_HEIGHT, BUTTON_SIZE, DISPLAY_HEIGHT,
                             DISPLAY_WIDTH, DISPLAY_MIN_WIDTH, DISPLAY_MAX_WIDTH})
        styles.insert(size, qQNaN());
    for (const auto* name :
         {STYLE_NAME_SLIDER, STYLE_NAME_PLUS, STYLE_NAME_MINUS, STYLE_NAME_DISPLAY})
        styles.insert(name, QString());
    styles.insert(includeDisplayStyle, true);
    return styles;
}

void resizeButton(ButtonBase& button, const QVariant& size)
{
    // Anything but a number other than zero falls back to the default. The side is then rounded to
    // a multiple of 5, so 18 gives a button of 20 by 20 and 17 one of 15 by 15.
    const double wanted = isNumber(size) && isTruthy(size) ? size.toDouble() : DEFAULT_BUTTON_SIZE;
    const double side = NumberUtils::getRoundedToNearest(wanted, BUTTON_SIZE_STEP);
    button.setSize({side, side});
}

} // namespace

CompositeSliderStyles::CompositeSliderStyles(Component* slider, const QString& includeDisplayStyle)
    : m_slider(slider)
    , m_includeDisplayStyle(includeDisplayStyle)
    , m_watched(slider, defaults(includeDisplayStyle))
{
}

void CompositeSliderStyles::attachSlider(AdvancedHSlider& inner)
{
    m_inner = &inner;
    // The styles are read from the outer slider itself and not through take(), because a part that
    // arrives late needs the current values whether or not they have just changed.
    inner.setStyleName(m_slider->getStyle(STYLE_NAME_SLIDER).toString());
    for (const auto* name :
         {AdvancedHSlider::INCLUDE_TRACK_HIGHLIGHT, AdvancedHSlider::INCLUDE_TRACK,
          AdvancedHSlider::TRACK_HIGHLIGHT_COLOR, AdvancedHSlider::INCLUDE_BASE_VALUE_DISPLAY})
        inner.setStyle(name, m_slider->getStyle(name));

    // The inner slider has its track by now, and will not read the style for it again.
    if (inner.getStyle(AdvancedHSlider::INCLUDE_TRACK) == false)
        setPartProperty(inner.track(), "visible", false);
    // Without a number in the style, the inner slider keeps the height it has; the same goes for
    // its width.
    if (const auto height = m_slider->numberStyle(SLIDER_HEIGHT))
        inner.setHeight(*height);
    if (const auto width = m_slider->numberStyle(SLIDER_WIDTH))
        inner.setWidth(*width);
}

void CompositeSliderStyles::attachButton(ButtonBase& button, bool isPlus)
{
    (isPlus ? m_plus : m_minus) = &button;
    button.setStyleName(m_slider->getStyle(isPlus ? STYLE_NAME_PLUS : STYLE_NAME_MINUS).toString());

    const bool isIncluded = m_slider->getStyle(INCLUDE_BUTTONS).toBool();
    button.setVisible(isIncluded);
    if (isIncluded)
        resizeButton(button, m_slider->getStyle(BUTTON_SIZE));
}

void CompositeSliderStyles::attachDisplay(QQuickItem& display)
{
    m_display = &display;
    // Connected even for a hidden display, so that its width is already right if commit() shows it
    // later.
    connect(&display, &QQuickItem::implicitWidthChanged, this, &CompositeSliderStyles::fitDisplay);

    const bool isIncluded = m_slider->getStyle(m_includeDisplayStyle).toBool();
    display.setVisible(isIncluded);
    if (!isIncluded)
        return;

    setPartProperty(&display, "styleName", m_watched.read(STYLE_NAME_DISPLAY));
    if (const auto height = m_slider->numberStyle(DISPLAY_HEIGHT))
        display.setHeight(*height);
    // fitDisplay() works from the values in m_watched, so the widths that were given are read into
    // it first.
    for (const auto* name : {DISPLAY_WIDTH, DISPLAY_MIN_WIDTH, DISPLAY_MAX_WIDTH}) {
        if (m_slider->numberStyle(name))
            m_watched.read(name);
    }
    fitDisplay();
}

bool CompositeSliderStyles::commit()
{
    // Reported to the caller, which has to refresh the text when the display is switched on or
    // off.
    const auto inclusion = take(m_includeDisplayStyle);
    if (inclusion)
        setPartProperty(m_display, "visible", *inclusion);

    commitInnerSlider();
    commitButtons();
    // True only if there is a display, so commitDisplay() may use m_display wherever this flag is
    // set.
    commitDisplay(m_display && m_watched.value(m_includeDisplayStyle).toBool());
    return inclusion.has_value();
}

void CompositeSliderStyles::commitInnerSlider()
{
    // Nothing has been taken yet, so the changes wait until there is an inner slider.
    if (!m_inner)
        return;

    if (const auto width = take(SLIDER_WIDTH))
        m_inner->setWidth(width->toDouble());
    if (const auto height = take(SLIDER_HEIGHT))
        m_inner->setHeight(height->toDouble());
    if (const auto included = take(AdvancedHSlider::INCLUDE_TRACK_HIGHLIGHT))
        m_inner->setStyle(AdvancedHSlider::INCLUDE_TRACK_HIGHLIGHT, *included);
    if (const auto name = take(STYLE_NAME_SLIDER))
        m_inner->setStyleName(name->toString());

    const bool isHighlighted = m_watched.value(AdvancedHSlider::INCLUDE_TRACK_HIGHLIGHT).toBool();
    if (const auto color = take(AdvancedHSlider::TRACK_HIGHLIGHT_COLOR); color && isHighlighted)
        m_inner->setStyle(AdvancedHSlider::TRACK_HIGHLIGHT_COLOR, *color);
    // An empty optional does not equal false, so this acts only when the style has just changed to
    // false.
    if (take(AdvancedHSlider::INCLUDE_TRACK) == false)
        setPartProperty(m_inner->track(), "visible", false);
}

void CompositeSliderStyles::commitButtons()
{
    // With one button still to come, the changes stay untaken and reach both together.
    if (!m_plus || !m_minus)
        return;

    const bool areIncluded = m_watched.value(INCLUDE_BUTTONS).toBool();
    const bool hasInclusionChanged = m_watched.takeChange(INCLUDE_BUTTONS);
    // Taken once ahead of the loop: a second take() would come back empty, and the minus button
    // would keep its old size.
    const auto size = take(BUTTON_SIZE);
    for (ButtonBase* button : {m_plus, m_minus}) {
        if (hasInclusionChanged)
            button->setVisible(areIncluded);
        if (size && areIncluded)
            resizeButton(*button, *size);
    }
    if (const auto name = take(STYLE_NAME_PLUS); name && areIncluded)
        m_plus->setStyleName(name->toString());
    if (const auto name = take(STYLE_NAME_MINUS))
        m_minus->setStyleName(name->toString());
}

void CompositeSliderStyles::commitDisplay(bool isIncluded)
{
    if (const auto name = take(STYLE_NAME_DISPLAY); name && isIncluded)
        setPartProperty(m_display, "styleName", *name);
    if (const auto height = take(DISPLAY_HEIGHT); height && isIncluded)
        m_display->setHeight(height->toDouble());
    // The loop does not stop at the first change, or the marks of the other widths would remain.
    // Fitting more than once does no harm, as each pass computes the width from all three styles.
    for (const auto* name : {DISPLAY_WIDTH, DISPLAY_MIN_WIDTH, DISPLAY_MAX_WIDTH}) {
        if (take(name))
            fitDisplay();
    }
}

/// An item has no limits of its own, so they are applied again whenever its content grows.
void CompositeSliderStyles::fitDisplay()
{
    const QVariant width = m_watched.value(DISPLAY_WIDTH);
    const double least = m_watched.value(DISPLAY_MIN_WIDTH).toDouble();
    const double most = m_watched.value(DISPLAY_MAX_WIDTH).toDouble();
    // commitDisplay() gets here for a changed width even when there is no display.
    if (!m_display)
        return;
    // A fixed width overrules the limits. Otherwise the content's width is held between them: with
    // 40 and 120, content of 150 gets 120 and content of 20 gets 40. std::fmin and std::fmax pass
    // over not-a-number, so a single limit works alone, and if the two cross, the minimum wins.
    // With neither given, the width is left alone.
    if (isTruthy(width))
        m_display->setWidth(width.toDouble());
    else if (!std::isnan(least) || !std::isnan(most))
        m_display->setWidth(std::fmax(least, std::fmin(m_display->implicitWidth(), most)));
}

std::optional<QVariant> CompositeSliderStyles::take(const QString& name)
{
    // Empty unless the style has changed since the last call for it, so callers can tell no change
    // from a change to an empty value.
    return m_watched.takeChange(name) ? std::optional(m_watched.value(name)) : std::nullopt;
}

} // namespace kit

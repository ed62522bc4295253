/*
 * Feeds the icon's button, label and bubble with the texts and styles meant for them. Setters and
 * style changes only record a new value: commitProperties then hands over the texts, and
 * updateDisplayList the styles. partAdded brings a part that arrives later up to date from the
 * same stored values. The bubble's final size and side are settled in fitPopUpToWindow, which runs
 * when the anchor announces that it is about to place the pop-up.
 */
#include "kit/ui/components/AdvancedIconInformation.h"

#include "platform/core/CallLater.h"
#include "platform/event/EventDispatcher.h"

using platform::setPartProperty;

namespace kit {

namespace {

constexpr auto TIP_POSITION = BubblePopUp::TIP_POSITION;
constexpr auto DEFAULT_STYLE = "popUpDefaultStyle";
constexpr auto POPUP_WIDTH = "popUpWidth";
constexpr auto POPUP_HEIGHT = "popUpHeight";
constexpr auto BUTTON_STYLE = "popUpImageButtonStyle";
constexpr auto BUTTON_WIDTH = "popUpImageButtonWidth";
constexpr auto BUTTON_HEIGHT = "popUpImageButtonHeight";
constexpr auto LABEL_STYLE = "popUpImageLabelDisplayStyle";

/// Rather than be squeezed narrower than this, a bubble goes below or above its icon.
constexpr qreal NARROWEST_BUBBLE = 256;

// An empty name is not passed on, so the part keeps whatever style name it already has.
void giveStyleName(QObject* part, const QVariant& styleName)
{
    if (!styleName.toString().isEmpty())
        setPartProperty(part, "styleName", styleName);
}

} // namespace

// NaN stands for a size that nobody has set. applySize and storedSize both test for it, so a new
// size style needs the same default.
AdvancedIconInformation::AdvancedIconInformation(QQuickItem* parent)
    : AdvancedIconBase(parent)
    , BubbleTexts(this)
    , m_styles(this,
               {{TIP_POSITION, PopUpTipPosition::BELOW_LEFT},
                {DEFAULT_STYLE, ""},
                {POPUP_WIDTH, qQNaN()},
                {POPUP_HEIGHT, qQNaN()},
                {BUTTON_STYLE, QString()},
                {BUTTON_WIDTH, qQNaN()},
                {BUTTON_HEIGHT, qQNaN()},
                {LABEL_STYLE, QString()}})
{
    declarePart("bubblePopup", m_bubblePopup, Need::Required);
}

void AdvancedIconInformation::setPopUpImageLabelDisplayValue(const QString& text)
{
    m_label.assign(text);
    invalidateProperties();
}

void AdvancedIconInformation::setPopUpDefaultStyle(const QString& styleName)
{
    m_styles.assign(DEFAULT_STYLE, styleName);
    invalidateProperties();
}

// The text goes straight to the bubble here, so one that was set just before the opening shows
// without waiting for the commit. Its change mark stays, and commitProperties still writes and
// signals it.
void AdvancedIconInformation::openPopUp()
{
    AdvancedIconBase::openPopUp();
    if (m_bubblePopup)
        m_bubblePopup->setTextDisplayValue(*m_html);
}

// The bubble's actual width once there is a bubble; before that the width the style asks for, or
// -1 if it asks for none.
qreal AdvancedIconInformation::getPopUpWidth() const
{
    return m_bubblePopup ? m_bubblePopup->width() : storedSize(POPUP_WIDTH, -1);
}

qreal AdvancedIconInformation::getPopUpHeight() const
{
    return m_bubblePopup ? m_bubblePopup->height() : storedSize(POPUP_HEIGHT, -1);
}

void AdvancedIconInformation::refreshPopUpPosition(const QString& position)
{
    if (m_bubblePopup)
        m_bubblePopup->setStyle(TIP_POSITION, position);
}

void AdvancedIconInformation::callLaterMovePopUpToCorrectYOffset()
{
    // With a set height there is nothing to correct later. Only a bubble whose height is left to
    // its content goes on.
    if (!qIsNaN(m_styles.value(POPUP_HEIGHT).toDouble()))
        return;
    // The position is copied now, so a tip style that changes before the call runs does not affect
    // this move.
    platform::callLater(this, [this, position = m_styles.value(TIP_POSITION).toString()] {
        movePopUpToCorrectYOffset(position);
    });
}

void AdvancedIconInformation::partAdded(const QString& name, QObject* part)
{
    AdvancedIconBase::partAdded(name, part);

    if (part == m_bubblePopup) {
        // placePopUp below works from the stored values, so these styles have to be read before it
        // is called.
        for (const char* style : {POPUP_WIDTH, POPUP_HEIGHT, TIP_POSITION})
            m_styles.read(style);
        giveStyleName(part, m_styles.read(DEFAULT_STYLE));
        m_styles.markChanged(TIP_POSITION);
        // The text may have been committed before this bubble existed, and its change taken.
        // Marking it again makes the next commit hand it over, and also emit
        // textDisplayValueChanged once more.
        if (!m_html->isEmpty())
            m_html.markChanged();
        placePopUp();
        platform::addEventListener(part, BubblePopUp::CLOSE_POPUP, this,
                                   [this] { bubblePopup_closePopUpHandler(); });
    } else if (part == m_popUpImageButton) {
        // The test is for null, not for empty: the default QString() leaves the button's style
        // name alone, while an empty name that was really given is passed on.
        if (const QString styleName = m_styles.read(BUTTON_STYLE).toString(); !styleName.isNull())
            m_popUpImageButton->setStyleName(styleName);
        // Both sizes are read first, since applySize looks only at stored values.
        for (const char* style : {BUTTON_WIDTH, BUTTON_HEIGHT})
            m_styles.read(style);
        applySize(m_popUpImageButton, "width", BUTTON_WIDTH);
        applySize(m_popUpImageButton, "height", BUTTON_HEIGHT);
        placePopUp();
        m_buttonTriggers.click = true;
    } else if (part == m_popUpImageLabelDisplay) {
        giveStyleName(part, m_styles.read(LABEL_STYLE));
    } else if (part == m_popUpAnchor) {
        // The fitting is tied to the placing, so each placement is measured against the room there
        // is at that moment.
        connect(m_popUpAnchor, &PopUpAnchor::aboutToPlacePopUp, this,
                &AdvancedIconInformation::fitPopUpToWindow);
    }
}

void AdvancedIconInformation::styleChanged(const QString& name)
{
    m_styles.notice(name);
}

void AdvancedIconInformation::commitProperties()
{
    AdvancedIconBase::commitProperties();

    // The change is taken and signalled even without a bubble. The text is not lost then:
    // partAdded marks it again, and openPopUp hands it over in any case.
    if (m_html.takeChange()) {
        if (m_bubblePopup)
            m_bubblePopup->setTextDisplayValue(*m_html);
        emit textDisplayValueChanged();
    }
    if (m_label.takeChange())
        setPartProperty(m_popUpImageLabelDisplay, "text", *m_label);
    for (const Caption caption : CAPTIONS) {
        if (m_captions[caption].takeChange() && m_bubblePopup)
            m_bubblePopup->setCaption(caption, *m_captions[caption]);
    }
}

// takeChange also clears the mark, so a pass that comes for another reason, such as a new size,
// repeats no style work.
void AdvancedIconInformation::updateDisplayList(const QSizeF&)
{
    if (m_styles.takeChange(TIP_POSITION))
        placePopUp();
    if (m_styles.takeChange(BUTTON_STYLE)) {
        setPartProperty(m_popUpImageButton, "styleName", m_styles.value(BUTTON_STYLE));
        placePopUp();
    }
    for (const char* style : {POPUP_HEIGHT, POPUP_WIDTH}) {
        if (m_styles.takeChange(style))
            placePopUp();
    }
    if (m_styles.takeChange(BUTTON_HEIGHT))
        applySize(m_popUpImageButton, "height", BUTTON_HEIGHT);
    if (m_styles.takeChange(BUTTON_WIDTH))
        applySize(m_popUpImageButton, "width", BUTTON_WIDTH);
    if (m_styles.takeChange(LABEL_STYLE))
        giveStyleName(m_popUpImageLabelDisplay, m_styles.value(LABEL_STYLE));
    if (m_styles.takeChange(DEFAULT_STYLE))
        setPartProperty(m_bubblePopup, "styleName", popUpDefaultStyle());
}

QString AdvancedIconInformation::popUpDefaultStyle() const
{
    return m_styles.value(DEFAULT_STYLE).toString();
}

// Only NaN counts as unset. A stored 0 is a real size and is returned as 0, not replaced by the
// fallback.
qreal AdvancedIconInformation::storedSize(const QString& style, qreal otherwise) const
{
    const qreal size = m_styles.value(style).toDouble();
    return qIsNaN(size) ? otherwise : size;
}

// NaN leaves the dimension as it is, so a style that goes back to NaN does not undo a size applied
// earlier.
void AdvancedIconInformation::applySize(QQuickItem* part, const char* dimension,
                                        const QString& style)
{
    if (const qreal size = m_styles.value(style).toDouble(); !qIsNaN(size))
        setPartProperty(part, dimension, size);
}

// Applies the size and tip position just as the styles ask for them, regardless of the window, and
// then makes the anchor go over its properties again. Fitting them to the window is left to
// fitPopUpToWindow.
void AdvancedIconInformation::placePopUp()
{
    applySize(m_bubblePopup, "height", POPUP_HEIGHT);
    applySize(m_bubblePopup, "width", POPUP_WIDTH);
    updatePopupTipPosition(m_styles.value(TIP_POSITION).toString());
    if (m_popUpAnchor)
        m_popUpAnchor->invalidateProperties();
}

/// The width is settled first, since the text's height follows from it.
void AdvancedIconInformation::fitPopUpToWindow()
{
    if (!m_bubblePopup)
        return;
    BubblePopUpInformation& bubble = *m_bubblePopup;
    // Brings the bubble up to date first, since its implicit width is read next and has to reflect
    // the present texts.
    bubble.validateNow();

    const qreal width = storedSize(POPUP_WIDTH, bubble.implicitWidth());
    // The height is passed as 0, so that the width alone decides about the side in this step.
    QString position = withRoomFor(m_styles.value(TIP_POSITION).toString(), {width, 0});
    // The least acceptable room is the set width, but at most 256. With a set width of 180, room
    // for 200 will do; with none set, or with 400, the limit is 256, and room for 200 sends the
    // bubble above the icon.
    if (roomAt(position).width() < std::min(storedSize(POPUP_WIDTH, qInf()), NARROWEST_BUBBLE))
        position = PopUpTipPosition::ABOVE_LEFT;
    // Shrinks only where it must: a width of 300 with room for 280 becomes 280, while with room
    // for 500 it stays 300.
    bubble.setWidth(std::min(width, roomAt(position).width()));
    // The text wraps anew at the width just set. Without this second pass the implicit height
    // below would still belong to the old width.
    bubble.validateNow();

    const qreal height = storedSize(POPUP_HEIGHT, bubble.implicitHeight());
    // Now only the height counts, starting from the side that the width has led to.
    position = withRoomFor(position, {0, height});
    bubble.setHeight(std::min(height, roomAt(position).height()));
    // Comes last, since either step above may have changed the side that the styles asked for.
    updatePopupTipPosition(position);
}

} // namespace kit

/*
 * Keeps the skin parts of a panel matched to its styles and tip position. partAdded() reads the
 * styles when a part arrives, styleChanged() notes later changes, and commitProperties() writes
 * what changed to the parts. The tip position passes through takeTipPosition(), which accepts
 * known positions alone, and from there it drives the tip image, the item's state and the skin
 * state.
 */
#include "kit/ui/popup/BubblePopUp.h"

#include "kit/util/StringUtil.h"
#include "platform/event/EventDispatcher.h"

#include <QColor>

#include <algorithm>

using platform::setPartProperty;

namespace kit {

namespace {

constexpr auto INCLUDE_CLOSE_BUTTON = "includeCloseButton";
constexpr auto INCLUDE_TIP = "includeTip";
constexpr auto BORDER_SIZE = "borderSize";
constexpr auto BORDER_COLOR = "borderColor";
constexpr auto FILL_COLOR = "fillColor";

constexpr QColor DEFAULT_COLOR(0xF6, 0xF2, 0xF2);

} // namespace

BubblePopUp::BubblePopUp(QQuickItem* parent)
    : SkinnableComponent(parent)
    , m_styles(this,
               {{TIP_POSITION, QString()},
                {INCLUDE_CLOSE_BUTTON, false},
                {INCLUDE_TIP, false},
                {BORDER_SIZE, 0.0},
                {BORDER_COLOR, DEFAULT_COLOR},
                {FILL_COLOR, DEFAULT_COLOR}})
{
    declarePart("closeButton", m_closeButton);
    declarePart("bubbleTipImage", m_bubbleTipImage, Need::Required);
    declarePart("contentGroup", m_contentGroup, Need::Required);
    declarePart("fillDisplay", m_fillDisplay, Need::Required);
    declarePart("borderDisplay", m_borderDisplay, Need::Required);
    // The skin state has to be asked for again whenever commitProperties() moves the item to
    // another state.
    connect(this, &QQuickItem::stateChanged, this, &BubblePopUp::invalidateSkinState);
}

/// A style name counts only until the parts are attached. So a bubble that waits outside the item
/// tree takes its skin when it is first shown, after its holder has named it.
void BubblePopUp::componentComplete()
{
    if (parentItem())
        SkinnableComponent::componentComplete();
    else
        QQuickItem::componentComplete();
}

void BubblePopUp::partAdded(const QString&, QObject* part)
{
    if (part == m_closeButton) {
        connect(m_closeButton, &platform::ButtonBase::clicked, this,
                [this] { platform::dispatchEvent(this, platform::Event(CLOSE_POPUP)); });
        m_styles.read(INCLUDE_CLOSE_BUTTON);
        m_styles.markChanged(INCLUDE_CLOSE_BUTTON);
    } else if (part == m_bubbleTipImage) {
        m_styles.read(INCLUDE_TIP);
        m_styles.markChanged(INCLUDE_TIP);
        takeTipPosition(m_styles.read(TIP_POSITION).toString());
        // Marked even if the style held no known position, because the new image part still needs
        // the picture for the present one.
        m_tipPosition.markChanged();
    } else if (part == m_fillDisplay) {
        part->setProperty("color", m_styles.read(FILL_COLOR));
    } else if (part == m_borderDisplay) {
        part->setProperty("width", m_styles.read(BORDER_SIZE));
        part->setProperty("color", m_styles.read(BORDER_COLOR));
    }
    invalidateProperties();
}

void BubblePopUp::styleChanged(const QString& name)
{
    // notice() stands first so that it sees every name, not just the tip position.
    if (m_styles.notice(name) && name == TIP_POSITION)
        takeTipPosition(m_styles.value(name).toString());
}

void BubblePopUp::commitProperties()
{
    SkinnableComponent::commitProperties();

    if (m_styles.takeChange(INCLUDE_TIP))
        setPartProperty(m_bubbleTipImage, "visible", m_styles.value(INCLUDE_TIP));
    if (m_tipPosition.takeChange()) {
        // The position becomes part of a style name: aboveLeft would look up
        // bubbleTipImageAboveLeft. If that style is not set, the image keeps its source, but the
        // state is set all the same.
        const QVariant image =
            getStyle("bubbleTipImage" + StringUtil::capitalizeFirstCharacter(*m_tipPosition));
        if (image.isValid())
            setPartProperty(m_bubbleTipImage, "source", image.toUrl());
        setState(*m_tipPosition);
    }
    if (m_styles.takeChange(INCLUDE_CLOSE_BUTTON)) {
        setPartProperty(m_closeButton, "visible", m_styles.value(INCLUDE_CLOSE_BUTTON));
        // The button is disabled as well as hidden, so it does not react while out of sight.
        setPartProperty(m_closeButton, "enabled", m_styles.value(INCLUDE_CLOSE_BUTTON));
    }
    if (m_styles.takeChange(FILL_COLOR))
        setPartProperty(m_fillDisplay, "color", m_styles.value(FILL_COLOR));
    if (m_styles.takeChange(BORDER_COLOR))
        setPartProperty(m_borderDisplay, "color", m_styles.value(BORDER_COLOR));
    if (m_styles.takeChange(BORDER_SIZE))
        setPartProperty(m_borderDisplay, "width", m_styles.value(BORDER_SIZE));
}

QString BubblePopUp::getCurrentSkinState()
{
    return *m_tipPosition;
}

void BubblePopUp::takeTipPosition(const QString& position)
{
    // Each provider item is a map whose data entry is compared with the position. No match leaves
    // m_tipPosition alone, so a misspelt style value cannot move the tip.
    const auto isIt = [&](const QVariant& item) { return item.toMap().value("data") == position; };
    if (std::ranges::any_of(PopUpTipPosition::getProvider(), isIt))
        m_tipPosition.assign(position);
}

} // namespace kit

/*
 * Brings texts and styles into whichever parts the skin supplies, along two paths. A part that
 * arrives gets the present styles in partAdded(). Later changes wait for commitProperties(), which
 * hands over the icon's visibility and the texts, then calls updateStyle() for the remaining
 * styles. A commit in the text area travels the other way and leaves as an event.
 */
#include "kit/ui/popup/BubblePopUpInformation.h"

#include "platform/event/EventDispatcher.h"

using platform::setPartProperty;

namespace kit {

namespace {

constexpr auto ICON_SOURCE = "popUpWarningIconSource";
constexpr auto INCLUDE_ICON = "includePopUpWarningIcon";
constexpr auto ICON_HEIGHT = "popUpWarningIconHeight";
constexpr auto ICON_WIDTH = "popUpWarningIconWidth";

constexpr auto TEXT_PART = "textDisplay";
/// By BubbleTexts::Caption.
constexpr std::array CAPTION_PARTS{"labelDisplay1", "labelDisplay2", "labelDisplay3",
                                   "titleDisplay"};

/// The style that holds the style name of a text's part.
QString styleOf(const QString& partName)
{
    return partName + "Style";
}

QVariantMap defaultStyles()
{
    // NaN stands for a size that nobody has set, which sizeWarningIcon() drops, so the icon keeps
    // its own. A null style name is likewise held back in partAdded(), whereas an empty one would
    // be passed on.
    QVariantMap styles{{ICON_SOURCE, QUrl()},
                       {INCLUDE_ICON, true},
                       {ICON_HEIGHT, qQNaN()},
                       {ICON_WIDTH, qQNaN()},
                       {styleOf(TEXT_PART), QString()}};
    for (const char* partName : CAPTION_PARTS)
        styles.insert(styleOf(partName), QString());
    return styles;
}

} // namespace

BubblePopUpInformation::BubblePopUpInformation(QQuickItem* parent)
    : BubblePopUp(parent)
    , BubbleTexts(this)
    , m_styles(this, defaultStyles())
{
    declarePart("popUpWarningIcon", m_popUpWarningIcon);
    // A Caption indexes the part names, the displays and the texts alike. Reordering the enum
    // without CAPTION_PARTS would put the title into a label.
    for (const Caption caption : CAPTIONS)
        declarePart(CAPTION_PARTS[caption], m_captionDisplays[caption]);
    declarePart(TEXT_PART, m_textDisplay);
}

void BubblePopUpInformation::textDisplay_valueCommitHandler()
{
    platform::dispatchEvent(this, platform::Event(TEXTDISPLAY_VALUE_COMMIT, true, true));
}

void BubblePopUpInformation::updateStyle()
{
    // The style's key is derived from the part's name: "textDisplay" takes its style name from
    // "textDisplayStyle".
    const auto restyle = [this](const QString& partName) {
        if (m_styles.takeChange(styleOf(partName)))
            setPartProperty(skinPart(partName), "styleName", m_styles.value(styleOf(partName)));
    };
    for (const char* partName : CAPTION_PARTS)
        restyle(partName);
    if (m_styles.takeChange(ICON_SOURCE))
        setPartProperty(m_popUpWarningIcon, "source", m_styles.value(ICON_SOURCE));
    restyle(TEXT_PART);
    if (m_styles.takeChange(ICON_HEIGHT))
        sizeWarningIcon("height", m_styles.value(ICON_HEIGHT));
    if (m_styles.takeChange(ICON_WIDTH))
        sizeWarningIcon("width", m_styles.value(ICON_WIDTH));
}

void BubblePopUpInformation::partAdded(const QString& name, QObject* part)
{
    BubblePopUp::partAdded(name, part);

    // The icon takes four styles of its own, while another part takes at most a style name, looked
    // up under the name of that part.
    if (part == m_popUpWarningIcon) {
        sizeWarningIcon("height", m_styles.read(ICON_HEIGHT));
        sizeWarningIcon("width", m_styles.read(ICON_WIDTH));
        part->setProperty("visible", m_styles.read(INCLUDE_ICON));
        part->setProperty("source", m_styles.read(ICON_SOURCE));
    } else if (const QString styleName = m_styles.read(styleOf(name)).toString();
               !styleName.isNull()) {
        part->setProperty("styleName", styleName);
    }
    // Stands outside the branches above, because the text area needs its style name as well as
    // this connection.
    if (part == m_textDisplay) {
        connect(m_textDisplay, &DynamicTextArea::valueCommit, this,
                &BubblePopUpInformation::textDisplay_valueCommitHandler);
    }
}

void BubblePopUpInformation::styleChanged(const QString& name)
{
    m_styles.noticeIfDifferent(name);
    BubblePopUp::styleChanged(name);
}

void BubblePopUpInformation::commitProperties()
{
    BubblePopUp::commitProperties();

    // The one icon style that updateStyle() does not handle, so an override of that method leaves
    // the visibility alone.
    if (m_styles.takeChange(INCLUDE_ICON))
        setPartProperty(m_popUpWarningIcon, "visible", m_styles.value(INCLUDE_ICON));
    if (m_html.takeChange()) {
        if (m_textDisplay)
            m_textDisplay->setHtmlText(*m_html);
        // Sent even when there is no text area, since the value has changed all the same.
        emit textDisplayValueChanged();
    }
    for (const Caption caption : CAPTIONS) {
        if (m_captions[caption].takeChange())
            setPartProperty(m_captionDisplays[caption], "text", *m_captions[caption]);
    }
    updateStyle();
}

void BubblePopUpInformation::sizeWarningIcon(const char* dimension, const QVariant& size)
{
    if (!qIsNaN(size.toDouble()))
        setPartProperty(m_popUpWarningIcon, dimension, size);
}

} // namespace kit

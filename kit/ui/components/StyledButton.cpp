/*
 * Passes what the stylesheet holds for a button to the skin's icon, image and label. A style
 * change only invalidates the skin state; getCurrentSkinState then dresses the parts as well as
 * naming the state. Sizes and scale are taken in createChildren instead.
 */
#include "kit/ui/components/StyledButton.h"

#include "platform/core/Tracked.h"

using platform::setPartProperty;

namespace kit {

StyledButton::StyledButton(QQuickItem* parent)
    : ButtonBase(parent)
{
    declarePart("iconDisplay", m_iconDisplay);
    declarePart("imageDisplay", m_imageDisplay);
    declarePart("labelDisplay", m_labelDisplay);
}

void StyledButton::setDimension()
{
    if (const auto width = numberStyle("imageWidth"))
        setPartProperty(m_imageDisplay, "width", *width);
    if (const auto height = numberStyle("imageHeight"))
        setPartProperty(m_imageDisplay, "height", *height);

    // A missing scale style keeps the present value, which is 1 at first.
    const QPointF scale(numberStyle("imageScaleX").value_or(m_imageScale.x()),
                        numberStyle("imageScaleY").value_or(m_imageScale.y()));
    platform::updateAndNotify(this, m_imageScale, scale, &StyledButton::imageScaleChanged);
}

void StyledButton::createChildren()
{
    ButtonBase::createChildren();
    setDimension();
}

void StyledButton::partAdded(const QString&, QObject* part)
{
    // Gives the image a source at once, before the skin state is next asked for.
    if (part == m_imageDisplay)
        showStyle(m_imageDisplay, isEnabled() ? "upImage" : "disableImage");
}

void StyledButton::styleChanged(const QString&)
{
    invalidateSkinState();
}

QString StyledButton::getCurrentSkinState()
{
    const QString state = ButtonBase::getCurrentSkinState();
    showStyle(m_iconDisplay, state + "IconImage");
    // The label receives the style's name, such as "upFontStyle", not its value.
    if (const QString fontStyle = state + "FontStyle"; getStyle(fontStyle).isValid())
        setPartProperty(m_labelDisplay, "styleName", fontStyle);
    // "image" wins over the state's own image. If neither is set, the former picture stays.
    if (!showStyle(m_imageDisplay, "image"))
        showStyle(m_imageDisplay, state + "Image");
    return state;
}

bool StyledButton::showStyle(QQuickItem* part, const QString& style)
{
    const QUrl source = getStyle(style).toUrl();
    if (!source.isEmpty())
        setPartProperty(part, "source", source);
    return !source.isEmpty();
}

} // namespace kit

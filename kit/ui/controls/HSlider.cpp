/*
 * Adds a value label to the composite slider, fills it from the committed value and reads its text
 * back to queue it for accessibility.
 */
#include "kit/ui/controls/HSlider.h"

#include "kit/accessibility/AccessibilityUtils.h"
#include "platform/text/Conversions.h"

namespace kit {

HSlider::HSlider(QQuickItem* parent)
    : CompositeSlider({SLIDER_THUMB_PRESSED, SLIDER_THUMB_RELEASED, "includeValueLabel"}, parent)
{
    declarePart("lblValue", m_lblValue, Need::Required);
    connect(this, &Component::creationComplete, this, &HSlider::init);
}

QString HSlider::emptyValueText() const
{
    return platform::numberText(minimum());
}

void HSlider::queueValueText()
{
    // Before the skin has brought the label, there is no text to queue.
    if (m_lblValue)
        AccessibilityUtils::queue(m_lblValue->property("text").toString(), true);
}

void HSlider::takeItems()
{
    formatter()->setDataProviderDictionary(dataProvider());
}

void HSlider::partAdded(const QString& name, QObject* part)
{
    CompositeSlider::partAdded(name, part);
    if (part == m_lblValue) {
        // A label that comes after a commit would otherwise wait for the next update to show the
        // value.
        updateValueDisplay(committedValue());
    } else if (part == slider()) {
        showHandCursor(*slider());
        // A skin that replaces another comes after init().
        adoptSlider();
    }
}

} // namespace kit

/*
 * Stores a new text, then asks the component for a commit.
 */
#include "kit/ui/popup/BubbleTexts.h"

#include "platform/ui/Component.h"

namespace kit {

void BubbleTexts::setTextDisplayValue(const QString& html)
{
    // QString counts a null text as equal to an empty one, so the second test lets a change
    // between them through.
    if (html == *m_html && html.isNull() == m_html->isNull())
        return;
    m_html.assign(html);
    m_component->invalidateProperties();
}

void BubbleTexts::setCaption(Caption caption, const QString& text)
{
    m_captions[caption].assign(text);
    m_component->invalidateProperties();
}

} // namespace kit

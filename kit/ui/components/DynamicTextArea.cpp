/*
 * Turns HTML or plain text into one RichText, writes it into the display's document, and publishes
 * where its links lie. The setters only mark a change; commitProperties then converts, writes,
 * measures and signals, in that order. When the display reports a new content size, followLayout
 * takes the height and the links anew. A new part or a changed style marks the document as stale,
 * so that the same content is written again.
 */
#include "kit/ui/components/DynamicTextArea.h"

#include "platform/core/Error.h"

#include <QQuickTextDocument>

#include <numeric>

using namespace platform;

namespace kit {

namespace {
constexpr auto LINE_HEIGHT = "lineHeight";
constexpr auto LINK_COLOR = "linkColor";
constexpr auto LINK_HOVER_COLOR = "linkHoverColor";
} // namespace

DynamicTextArea::DynamicTextArea(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    declarePart("textDisplay", m_textDisplay);
}

void DynamicTextArea::setHtmlText(const QString& html)
{
    // setText leaves the stored HTML empty, so an empty text equal to it must still pass: it is
    // what clears the plain text.
    if (html.isNull() || (!html.isEmpty() && html == *m_htmlText))
        return;
    m_htmlText.assign(html);
    invalidateProperties();
}

void DynamicTextArea::setText(const QString& text)
{
    // A fresh Tracked has no change mark. HTML still waiting for the commit is thus dropped, and
    // cannot overwrite the plain text.
    m_htmlText = Tracked<QString>("");
    m_content.assign(RichText::fromPlainText(text));
    invalidateProperties();
}

void DynamicTextArea::setHeightContentRelated(bool related)
{
    if (!updateAndNotify(this, m_isHeightContentRelated, related,
                         &DynamicTextArea::settingsChanged))
        return;
    // Plain text that waits for the same commit must not give way to the empty HTML.
    if (!m_content.isChanged())
        m_htmlText.markChanged();
    invalidateProperties();
}

void DynamicTextArea::setLinkHovered(int index, bool hovered)
{
    const auto color = getStyle(hovered ? LINK_HOVER_COLOR : LINK_COLOR).value<QColor>();
    // The index comes from the skin, so one outside the present links is ignored, as is a style
    // without a valid colour.
    if (index >= 0 && index < m_layout.links().size() && color.isValid())
        m_layout.recolor(m_layout.links()[index], color);
}

void DynamicTextArea::partAdded(const QString&, QObject* part)
{
    // QML's TextEdit has no public C++ class to name the signals by.
    connect(part, SIGNAL(contentSizeChanged()), this, SLOT(followLayout()));
    m_isDocumentStale = true;
}

void DynamicTextArea::styleChanged(const QString&)
{
    m_isDocumentStale = true;
}

void DynamicTextArea::commitProperties()
{
    SkinnableComponent::commitProperties();

    // The HTML goes first, because assigning its conversion marks m_content, and the next
    // takeChange has to see that mark.
    const bool hasNewHtml = m_htmlText.takeChange();
    if (hasNewHtml)
        m_content.assign(RichText::fromHtml(*m_htmlText));
    const bool hasNewContent = m_content.takeChange();
    // The exchange stands on the left so that it always runs. After the || it would be skipped for
    // new content, and the flag would cause a needless second write.
    if (std::exchange(m_isDocumentStale, false) || hasNewContent)
        writeDocument();
    // Runs without new content too, since a changed height setting alone also has to take effect.
    followLayout();

    if (hasNewContent)
        emit valueCommit();
    if (hasNewHtml)
        emit htmlTextChanged();
    // Thrown last, so that what could be converted is already shown and signalled.
    if (hasNewHtml && !m_content->isComplete)
        throw Error(failureMessage());
}

void DynamicTextArea::followLayout()
{
    autoResizeHandle();
    placeLinks();
}

void DynamicTextArea::writeDocument()
{
    // Nothing is lost without a display: m_content stays, and partAdded marks the document as
    // stale again.
    if (!m_textDisplay)
        return;
    if (const auto* document =
            m_textDisplay->property("textDocument").value<QQuickTextDocument*>()) {
        m_layout.write(*document->textDocument(), *m_content, getStyle(LINK_COLOR).value<QColor>(),
                       numberStyle(LINE_HEIGHT).value_or(1));
    }
    // Qt draws only the visible part of a long text, and misses scrolling further out in the tree.
    m_textDisplay->setFlag(ItemObservesViewport, false);
}

void DynamicTextArea::autoResizeHandle()
{
    // Empty content gives 0 here even while autoResize is off. Otherwise the height is rounded up,
    // 40.2 to 41, so that the last line is not clipped.
    if (m_isHeightContentRelated && m_content->paragraphs.isEmpty())
        setImplicitHeight(0);
    else if (autoResize && m_textDisplay)
        setImplicitHeight(std::ceil(m_textDisplay->property("contentHeight").toReal()));
}

void DynamicTextArea::placeLinks()
{
    QVariantList links;
    for (const RichTextLayout::Link& link : m_layout.links()) {
        const QList<QRectF> lines = m_layout.linesOf(link);
        // A link that wraps over three lines gives the first as firstLine, and the second and
        // third united as otherLines. For a link on one line, otherLines is an empty rectangle.
        const QList<QRectF> others = lines.mid(1);
        links.append(QVariantMap{
            {"href", link.href},
            {"words", link.words.simplified()},
            {"firstLine", lines.value(0)},
            {"otherLines", std::accumulate(others.begin(), others.end(), QRectF(), std::bit_or())},
        });
    }
    updateAndNotify(this, m_links, links, &DynamicTextArea::linksChanged);
}

QString DynamicTextArea::failureMessage() const
{
    const QString rule(id().isEmpty() ? 77 : 95, '-');
    const QString which = id().isEmpty() ? QString() : " having id of " + id();
    // Both values go into one arg call, so a "%1" within an id is not taken for a placeholder.
    return QString("The HTML is too long to be shown whole.\n%1\n"
                   "Error in setting htmlText to DynamicTextArea%2. "
                   "You might have an invalid html structure.\n%1\n")
        .arg(rule, which);
}

} // namespace kit

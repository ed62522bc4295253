/*
 * Writes a RichText into a QTextDocument with one cursor, one text block for each paragraph, and
 * notes the stretch of positions that each link takes up. linesOf() and recolor() work from those
 * positions, so a Link holds only until write() runs again or the document's text is edited. Once
 * the document is destroyed, m_document is null, linesOf() gives an empty list and recolor() does
 * nothing.
 */
#include "platform/text/RichTextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>

namespace platform {

namespace {

constexpr int SMALLEST_SIZE = 8;
constexpr int LARGEST_SIZE = 72;
constexpr qreal PARAGRAPH_GAP = 8;
constexpr qreal LIST_INDENT = 28;

QTextCharFormat formatOf(const RichText::Look& look, int ownSize, const QColor& linkColor)
{
    const bool isLink = look.link >= 0;
    QTextCharFormat format;
    if (look.bold)
        format.setFontWeight(QFont::DemiBold);
    if (look.italic)
        format.setFontItalic(true);
    if (look.underline || isLink)
        format.setFontUnderline(true);
    if (look.pixelSize != 0 || look.sizeOffset != 0) {
        // With an own size of 14, an offset of 8 gives 22. Offsets of nested elements add up, so
        // the sum is clamped: size 10 with offset -6 gives 4 and is raised to 8.
        const int size = (look.pixelSize != 0 ? look.pixelSize : ownSize) + look.sizeOffset;
        format.setProperty(QTextFormat::FontPixelSize,
                           std::clamp(size, SMALLEST_SIZE, LARGEST_SIZE));
    }
    if (const QColor color = isLink ? linkColor : look.color; color.isValid())
        format.setForeground(color);
    return format;
}

void beginParagraph(QTextCursor& cursor, const RichText::Paragraph& paragraph,
                    const RichText::Paragraph* previous, qreal lineHeight)
{
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    const bool bordersOnList = previous && previous->marker != paragraph.marker;
    format.setTopMargin(paragraph.isSpaced || bordersOnList ? PARAGRAPH_GAP : 0);
    format.setLineHeight(100 * lineHeight, QTextBlockFormat::ProportionalHeight);

    // Has to be read before insertBlock(), which moves the cursor into a new block that belongs to
    // no list.
    QTextList* list = cursor.currentList();
    if (previous)
        cursor.insertBlock(format, {});
    else
        cursor.setBlockFormat(format);

    using enum RichText::Marker;
    if (paragraph.marker == None)
        return;
    // Only the list of the paragraph just before goes on; after plain text or another marker a new
    // one starts, and numbers begin at 1 again.
    if (list && previous->marker == paragraph.marker)
        list->add(cursor.block());
    else
        cursor.createList(paragraph.marker == Number ? QTextListFormat::ListDecimal
                                                     : QTextListFormat::ListDisc);
}

} // namespace

void RichTextLayout::write(QTextDocument& document, const RichText& text, const QColor& linkColor,
                           qreal lineHeight)
{
    m_document = &document;
    m_links.clear();
    document.setUndoRedoEnabled(false);
    document.clear();
    document.setIndentWidth(LIST_INDENT);

    // Sorted by index, and fromHtml() numbers links in source order, so values() comes out in
    // reading order.
    QMap<qsizetype, Link> links;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const RichText::Paragraph* previous = nullptr;
    for (const RichText::Paragraph& paragraph : text.paragraphs) {
        beginParagraph(cursor, paragraph, std::exchange(previous, &paragraph), lineHeight);
        for (const auto& [words, look] : paragraph.runs) {
            const int position = cursor.position();
            cursor.insertText(words, formatOf(look, document.defaultFont().pixelSize(), linkColor));
            if (look.link < 0)
                continue;
            if (!links.contains(look.link))
                links[look.link] = {text.hrefs[look.link], {}, position, position};
            Link& link = links[look.link];
            // For a link over two paragraphs, "foo" at 10 to 13 and "bar" at 14, past the
            // paragraph break, give the words "foo bar" and the end 17.
            link.words += link.end == position ? words : ' ' + words;
            link.end = cursor.position();
        }
    }
    m_links = links.values();
    m_links.removeIf([](const Link& link) { return link.words.trimmed().isEmpty(); });
    cursor.endEditBlock();
}

QList<QRectF> RichTextLayout::linesOf(const Link& link) const
{
    QList<QRectF> lines;
    QTextBlock block = m_document ? m_document->findBlock(link.position) : QTextBlock();
    for (; block.isValid() && block.position() < link.end; block = block.next()) {
        const qreal top = m_document->documentLayout()->blockBoundingRect(block).top();
        const QTextLayout& layout = *block.layout();
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            // Both count from the start of the block. For a link from 10 to 17 and a block at 14,
            // the first line has max(-4, 0) = 0 and at most 3.
            const int from = std::max(link.position - block.position(), line.textStart());
            const int to =
                std::min(link.end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const QRectF span(QPointF(line.cursorToX(from), line.y()),
                              QPointF(line.cursorToX(to), line.y() + line.height()));
            // In right-to-left text the end can lie left of the start, hence normalized().
            lines.append(span.normalized().translated(layout.position().x(), top));
        }
    }
    return lines;
}

void RichTextLayout::recolor(const Link& link, const QColor& color)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    // Merging sets the foreground alone, so underline, weight and size stay.
    format.setForeground(color);
    QTextCursor cursor(m_document);
    cursor.setPosition(link.position);
    cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

} // namespace platform

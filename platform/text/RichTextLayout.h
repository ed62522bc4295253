#pragma once

#include "platform/text/RichText.h"

#include <QPointer>
#include <QRectF>
#include <QTextDocument>

namespace platform {

/// Writes a RichText into a text document, and tells where its links have come to lie.
class RichTextLayout {
public:
    struct Link {
        QString href;
        QString words;
        int position = 0;
        int end = 0;
    };

    /// Replaces the document's content. `lineHeight` is a multiple of the font's own.
    void write(QTextDocument& document, const RichText& text, const QColor& linkColor,
               qreal lineHeight);

    /// Those that have words, in reading order.
    const QList<Link>& links() const { return m_links; }
    /// One rectangle for each line of the link, at the document's present width.
    QList<QRectF> linesOf(const Link& link) const;
    void recolor(const Link& link, const QColor& color);

private:
    QPointer<QTextDocument> m_document;
    QList<Link> m_links;
};

} // namespace platform

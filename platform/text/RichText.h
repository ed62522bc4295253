#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace platform {

/// Paragraphs of styled text, with links. It has no way to name an image, a font or a style sheet,
/// so showing it loads nothing, and it is bounded, so showing it takes little time.
struct RichText {
    static constexpr qsizetype MOST_CHARACTERS = 100'000;
    /// A longer one goes on in the next.
    static constexpr qsizetype LONGEST_PARAGRAPH = 4'000;
    /// Of runs and paragraphs together.
    static constexpr qsizetype MOST_PIECES = 5'000;
    /// Further links are plain words.
    static constexpr qsizetype MOST_LINKS = 200;

    struct Look {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int pixelSize = 0; ///< 0 for the surrounding size.
        int sizeOffset = 0; ///< Added to that size.
        QColor color; ///< Invalid for the surrounding colour.
        qsizetype link = -1; ///< An index into `hrefs`.

        bool operator==(const Look&) const = default;
    };

    struct Run {
        QString text;
        Look look;
    };

    enum class Marker { None, Bullet, Number };

    struct Paragraph {
        QList<Run> runs;
        Qt::Alignment alignment = Qt::AlignLeft;
        Marker marker = Marker::None;
        /// It stands apart from the paragraph before it.
        bool isSpaced = false;
    };

    /// Reads any text as an HTML fragment. Known are the tags for emphasis, breaks, paragraphs,
    /// headings, lists and links, and `font` with its colour and its size in pixels. Other tags
    /// leave their words behind. Blanks and newlines count, and an `li` needs no list around it.
    static RichText fromHtml(const QString& html);
    static RichText fromPlainText(const QString& text);

    /// The paragraphs' words, with a newline between them.
    QString plainText() const;

    QList<Paragraph> paragraphs;
    QStringList hrefs;
    /// False when the source went beyond the bounds. The text then ends in an ellipsis.
    bool isComplete = true;
};

} // namespace platform

#pragma once

#include <QStringList>

#include <vector>

namespace kit::templating {

/// How deep sections, partials and lambdas may nest, so that the stack cannot overflow.
inline constexpr int MAX_NESTING = 256;

/// A run of text or one tag of a template.
struct Token {
    enum class Kind {
        Text,
        Name,
        Unescaped,
        Section,
        Inverted,
        Closing,
        Partial,
        Comment,
        Delimiters
    };

    Kind kind;
    QString value; ///< The text, or what stands inside the tag.
    qsizetype start = 0;
    qsizetype end = 0; ///< Just after the token.
    std::vector<Token> children{}; ///< What stands inside a section.
    qsizetype closingPosition = 0; ///< The start of a section's closing tag.
};

using Tokens = std::vector<Token>;

/// The delimiters of tags. To be usable, they must be two.
struct Tags {
    Tags(const QString& opening, const QString& closing)
        : parts{opening, closing}
    {
    }
    /// From one text, in which whitespace separates them.
    explicit Tags(const QString& text)
        : parts(text.simplified().split(' '))
    {
    }

    QStringList parts;
};

} // namespace kit::templating

#pragma once

#include "kit/helper/templating/Scanner.h"
#include "kit/helper/templating/Token.h"

namespace kit::templating {

/// Turns one template into its tree of tokens.
class Parser {
public:
    /// A tag that sets delimiters changes `tags`, also if the template then turns out malformed.
    /// Throws an Error that names the position of a fault.
    static Tokens parse(const QString& text, Tags& tags);

private:
    Parser(const QString& text, Tags& tags);

    void adoptTags(const QString& complaint);
    void readText();
    void readTag();
    QString readSign();
    QString readValue(const QString& sign);
    void track(const Token& tag);
    void endLine();

    Scanner m_scanner;
    Tags& m_tags;
    Literal m_opening;
    Literal m_closing;
    Literal m_tripleClosing;

    Tokens m_tokens; ///< Those of the finished lines, not yet nested.
    Tokens m_line;
    QStringList m_openSections;
};

} // namespace kit::templating

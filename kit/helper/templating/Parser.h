#pragma once

#include "kit/helper/templating/Budget.h"
#include "kit/helper/templating/Scanner.h"
#include "kit/helper/templating/Token.h"

#include <optional>

namespace kit::templating {

/// Turns one template into its tree of tokens.
class Parser {
public:
    /// A tag that sets delimiters changes `tags`, also if the template then turns out malformed.
    /// Throws an Error that names the position of a fault. Within a render, each token and each
    /// few characters are a step of its `budget`, and the tokens are held as they are made.
    static Tokens parse(const QString& text, Tags& tags, Budget* budget = nullptr);
    /// About what the tokens of a template take in memory.
    static qsizetype bytesOf(qsizetype tokens, qsizetype characters);

private:
    Parser(const QString& text, Tags& tags, Budget* budget);

    void add(Token token);

    void adoptTags(const QString& complaint);
    void readText();
    void readTag();
    QString readSign();
    QString readValue(const QString& sign);
    void track(const Token& tag);
    void endLine();

    Scanner m_scanner;
    Tags& m_tags;
    Budget* m_budget;
    std::optional<Held> m_held;
    Literal m_opening;
    Literal m_closing;
    Literal m_tripleClosing;

    Tokens m_tokens; ///< Those of the finished lines, not yet nested.
    Tokens m_line;
    QStringList m_openSections;
};

} // namespace kit::templating

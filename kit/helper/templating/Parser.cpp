#include "kit/helper/templating/Parser.h"

#include "platform/core/Error.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace kit::templating {

namespace {

using Kind = Token::Kind;

/// What a token takes beside its characters, with the allocation of its text: in templates of short
/// tags and texts, a token took 137 to 169 bytes in all.
constexpr qsizetype TOKEN_BYTES = 144;
/// A token parsed takes about as long as this many steps of a render, and a parse goes through
/// about as many characters in the time of a step.
constexpr qsizetype STEPS_OF_A_TOKEN = 8;
constexpr qsizetype CHARACTERS_OF_A_STEP = 8;

const QHash<QString, Kind> KINDS{
    {"#", Kind::Section},   {"^", Kind::Inverted},  {"/", Kind::Closing},    {">", Kind::Partial},
    {"{", Kind::Unescaped}, {"&", Kind::Unescaped}, {"=", Kind::Delimiters}, {"!", Kind::Comment},
};

/// The sign of a tag's kind, with the whitespace after it.
const std::vector<Literal> SIGNS = [] {
    std::vector<Literal> signs;
    for (const QString& sign : KINDS.keys())
        signs.push_back({sign, false, true});
    return signs;
}();

/// The text, with any whitespace before it.
Literal afterSpace(const QString& text)
{
    return {text, true};
}

platform::Error sectionError(const QString& fault, const QString& name, qsizetype position)
{
    return platform::Error(
        QString(R"(%1 section "%2" at %3)").arg(fault, name, QString::number(position)));
}

bool isText(const Token& token)
{
    return token.kind == Kind::Text;
}

bool isContent(const Token& token)
{
    return isText(token) ? !token.value.trimmed().isEmpty()
                         : token.kind == Kind::Name || token.kind == Kind::Unescaped;
}

/// Gathers tokens up to the next closing tag that is not their own, joining adjacent texts.
Tokens nest(Tokens::iterator& next, Tokens::iterator end)
{
    Tokens tree;
    for (; next != end && next->kind != Kind::Closing; ++next) {
        Token token = std::move(*next);
        if (token.kind == Kind::Section || token.kind == Kind::Inverted) {
            token.children = nest(++next, end);
            token.closingPosition = next->start;
        }

        if (isText(token) && !tree.empty() && isText(tree.back())) {
            tree.back().value += token.value;
            tree.back().end = token.end;
        } else {
            tree.push_back(std::move(token));
        }
    }
    return tree;
}

} // namespace

Tokens Parser::parse(const QString& text, Tags& tags, Budget* budget)
{
    Parser parser(text, tags, budget);
    while (!parser.m_scanner.eos()) {
        parser.readText();
        parser.readTag();
    }
    if (!parser.m_openSections.isEmpty())
        throw sectionError("Unclosed", parser.m_openSections.last(), text.size());

    std::ranges::move(parser.m_line, std::back_inserter(parser.m_tokens));
    auto next = parser.m_tokens.begin();
    return nest(next, parser.m_tokens.end());
}

qsizetype Parser::bytesOf(qsizetype tokens, qsizetype characters)
{
    return tokens * TOKEN_BYTES + bytesOfText(characters);
}

Parser::Parser(const QString& text, Tags& tags, Budget* budget)
    : m_scanner(text)
    , m_tags(tags)
    , m_budget(budget)
{
    if (m_budget)
        m_held.emplace(*m_budget);
    adoptTags("Invalid tags");
}

void Parser::add(Token token)
{
    if (m_budget) {
        m_budget->spend(STEPS_OF_A_TOKEN + token.value.size() / CHARACTERS_OF_A_STEP);
        m_held->resize(m_held->bytes() + bytesOf(1, token.value.size()));
    }
    m_line.push_back(std::move(token));
}

void Parser::adoptTags(const QString& complaint)
{
    const QStringList& parts = m_tags.parts;
    if (parts.size() != 2 || parts.contains(""))
        throw platform::Error(complaint + ": " + parts.join(", "));
    m_opening = {parts.first(), false, true};
    m_closing = afterSpace(parts.last());
    m_tripleClosing = afterSpace('}' + parts.last());
}

void Parser::readText()
{
    const qsizetype offset = m_scanner.pos();
    const QString text = m_scanner.scanUntil(m_opening);
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        const qsizetype newline = text.indexOf('\n', start);
        end = newline < 0 ? text.size() : newline + 1;
        add({Kind::Text, text.sliced(start, end - start), offset + start, offset + end});
        if (newline >= 0)
            endLine();
    }
}

void Parser::readTag()
{
    const qsizetype start = m_scanner.pos();
    if (m_scanner.scan(m_opening).isEmpty())
        return;

    const QString sign = readSign();
    const QString value = readValue(sign);
    if (m_scanner.scan(m_closing).isEmpty())
        throw platform::Error(QString("Unclosed tag at %1").arg(m_scanner.pos()));

    add({KINDS.value(sign, Kind::Name), value, start, m_scanner.pos()});
    track(m_line.back());
}

/// "" for a name.
QString Parser::readSign()
{
    for (const Literal& sign : SIGNS) {
        if (!m_scanner.scan(sign).isEmpty())
            return sign.text;
    }
    return {};
}

QString Parser::readValue(const QString& sign)
{
    if (sign != "=" && sign != "{")
        return m_scanner.scanUntil(m_closing);

    // These two tags repeat their sign before the closing delimiter.
    const bool isTriple = sign == "{";
    const QString value = m_scanner.scanUntil(isTriple ? m_tripleClosing : afterSpace(sign));
    m_scanner.scan(afterSpace(isTriple ? "}" : sign));
    m_scanner.scanUntil(m_closing);
    return value;
}

/// Follows what a tag means for the rest of the template.
void Parser::track(const Token& tag)
{
    if (tag.kind == Kind::Section || tag.kind == Kind::Inverted) {
        m_openSections.append(tag.value);
        if (m_openSections.size() >= MAX_NESTING)
            throw platform::Error(QString("Sections nest too deeply at %1").arg(tag.start));
    } else if (tag.kind == Kind::Closing) {
        if (m_openSections.isEmpty())
            throw sectionError("Unopened", tag.value, tag.start);
        if (const QString open = m_openSections.takeLast(); open != tag.value)
            throw sectionError("Unclosed", open, tag.start);
    } else if (tag.kind == Kind::Delimiters) {
        m_tags = Tags(tag.value);
        adoptTags(QString("Invalid tags at %1").arg(tag.start));
    }
}

void Parser::endLine()
{
    // A line of nothing but whitespace and tags that write nothing of their own leaves no trace.
    if (!std::ranges::all_of(m_line, isText) && std::ranges::none_of(m_line, isContent))
        std::erase_if(m_line, isText);
    std::ranges::move(m_line, std::back_inserter(m_tokens));
    m_line.clear();
}

} // namespace kit::templating

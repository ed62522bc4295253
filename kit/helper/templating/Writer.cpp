#include "kit/helper/templating/Writer.h"

#include "kit/helper/templating/Parser.h"
#include "kit/helper/templating/Value.h"
#include "platform/core/Error.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace kit::templating {

namespace {

/// A cached template costs its characters, and 64 more for each of its tokens and for itself, which
/// take about as many bytes as that many characters. The cache holds some 20 MB, and so a template
/// of more than about half a megabyte is parsed each time.
constexpr qsizetype CACHE_COST = 8'000'000;
constexpr qsizetype TOKEN_COST = 64;

/// The entity that a character is written as when escaped, or none.
QStringView entityOf(QChar character)
{
    switch (character.unicode()) {
    case '&':
        return u"&amp;";
    case '<':
        return u"&lt;";
    case '>':
        return u"&gt;";
    case '"':
        return u"&quot;";
    case '\'':
        return u"&#39;";
    case '/':
        return u"&#x2F;";
    default:
        return {};
    }
}

/// Hands on the piece in runs between the characters that are escaped, and each of those as its
/// entity.
void escape(QStringView piece, const std::function<void(QStringView)>& write)
{
    qsizetype runStart = 0;
    for (qsizetype index = 0; index < piece.size(); ++index) {
        const QStringView entity = entityOf(piece[index]);
        if (entity.isEmpty())
            continue;
        if (index > runStart)
            write(piece.sliced(runStart, index - runStart));
        write(entity);
        runStart = index + 1;
    }
    if (runStart < piece.size())
        write(piece.sliced(runStart));
}

/// A name may be searched for in the view of each section around it and in the outermost one, part
/// by part if it is dotted.
void addSizeOf(const Tokens& tokens, qsizetype depth, Budget::Size& size)
{
    size.parts += std::ssize(tokens);
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Name || token.kind == Token::Kind::Unescaped
            || token.kind == Token::Kind::Section || token.kind == Token::Kind::Inverted)
            size.searches += (depth + 1) * (token.value.count('.') + 1);
        addSizeOf(token.children, depth + 1, size);
    }
}

Budget::Size sizeOf(const Tokens& tokens, const QString& text)
{
    Budget::Size size{.characters = text.size()};
    addSizeOf(tokens, 0, size);
    return size;
}

} // namespace

CompiledTemplate::CompiledTemplate(Writer* writer, Tokens tokens, QString text)
    : m_writer(writer)
    , m_tokens(std::make_shared<Tokens>(std::move(tokens)))
    , m_text(std::move(text))
    , m_size(sizeOf(*m_tokens, m_text))
{
}

QString CompiledTemplate::operator()(const QVariant& view, const Partials& partials) const
{
    m_writer->adopt(partials);
    return m_writer->renderAlone(*this, *Context::make(view), true);
}

Writer::Writer()
    : m_templates(CACHE_COST)
{
}

QString Writer::getTypeof(const QVariant& value)
{
    const Value read(value);
    switch (read.kind()) {
    case Value::Kind::None:
        // A null is an object, as it is in the published syntax's own language.
        return read.variant().isValid() ? "object" : "undefined";
    case Value::Kind::Boolean:
        return "boolean";
    case Value::Kind::Number:
        return "number";
    case Value::Kind::Text:
        return "string";
    case Value::Kind::List:
        return "array";
    case Value::Kind::Callable:
        return "function";
    default:
        return "object";
    }
}

QString Writer::escapeHtml(const QVariant& value)
{
    QString escaped;
    Value(value).writeText({[] {},
                            [&escaped](QStringView piece) {
                                escape(piece, [&escaped](QStringView part) { escaped += part; });
                            }});
    return escaped;
}

QString Writer::render(const QString& text, const QVariant& view, const Partials& partials)
{
    return compile(text)(view, partials);
}

CompiledTemplate Writer::compile(const QString& text, const std::optional<Tags>& tags)
{
    if (const CompiledTemplate* cached = m_templates.object(text))
        return *cached;
    m_tags = tags.value_or(m_tags);
    return cache(text, parse(text));
}

CompiledTemplate Writer::compilePartial(const QString& name, const QString& text,
                                        const std::optional<Tags>& tags)
{
    const CompiledTemplate partial = compile(text, tags);
    m_partials.insert(name, partial);
    return partial;
}

std::optional<CompiledTemplate> Writer::getPartial(const QString& name)
{
    if (!m_partials.contains(name) && m_loader)
        return compilePartial(name, m_loader(name));
    return m_partials.value(name);
}

CompiledTemplate Writer::compileTokens(Tokens tokens, const QString& text)
{
    return {this, std::move(tokens), text};
}

CompiledTemplate Writer::parse(const QString& text)
{
    CompiledTemplate compiled = compileTokens(Parser::parse(text, m_tags), text);
    if (m_budget)
        m_budget->parse(compiled.m_size);
    return compiled;
}

CompiledTemplate Writer::cache(const QString& text, const CompiledTemplate& compiled)
{
    m_templates.insert(text, new CompiledTemplate(compiled),
                       compiled.m_size.characters + TOKEN_COST * (1 + compiled.m_size.parts));
    return compiled;
}

void Writer::clearCache()
{
    m_templates.clear();
    m_partials.clear();
}

void Writer::adopt(const Partials& partials)
{
    if (const auto* loader = std::get_if<PartialLoader>(&partials))
        m_loader = *loader;
    if (const auto* texts = std::get_if<QMap<QString, QString>>(&partials)) {
        for (const auto& [name, text] : texts->asKeyValueRange())
            compilePartial(name, text);
    }
}

QString Writer::renderAlone(const CompiledTemplate& compiled, Context& context, bool counts)
{
    // What a render calls while it renders, it does within its budget.
    const bool isOutermost = !m_budget;
    if (isOutermost)
        m_budget.emplace(context.view());
    const auto endBudget = qScopeGuard([&] {
        if (isOutermost)
            m_budget.reset();
    });

    if (counts)
        m_budget->goThrough(compiled.m_tokens.get(), compiled.m_size);
    QString output;
    renderTokens(compiled.tokens(), context, compiled.m_text, output);
    return output;
}

void Writer::renderTokens(const Tokens& tokens, Context& context, const QString& text,
                          QString& output)
{
    const QScopedValueRollback depth(m_depth, m_depth + 1);
    if (m_depth > MAX_NESTING)
        throw platform::Error("Sections, partials or lambdas nest too deeply");
    m_budget->spend(1 + std::ssize(tokens));
    for (const Token& token : tokens)
        renderToken(token, context, text, output);
}

void Writer::renderToken(const Token& token, Context& context, const QString& text, QString& output)
{
    switch (token.kind) {
    case Token::Kind::Text:
        return write(token.value, output);
    case Token::Kind::Name:
        return writeValue(lookup(context, token.value), true, output);
    case Token::Kind::Unescaped:
        return writeValue(lookup(context, token.value), false, output);
    case Token::Kind::Section:
        return renderSection(token, context, text, output);
    case Token::Kind::Inverted:
        if (!Value(lookup(context, token.value)).opensSection())
            renderTokens(token.children, context, text, output);
        return;
    case Token::Kind::Partial:
        if (const std::optional<CompiledTemplate> partial = getPartial(token.value)) {
            m_budget->goThrough(partial->m_tokens.get(), partial->m_size);
            renderTokens(partial->tokens(), context, partial->m_text, output);
        }
        return;
    default:
        return;
    }
}

void Writer::renderSection(const Token& section, Context& context, const QString& text,
                           QString& output)
{
    const Value value(lookup(context, section.value));
    if (!value.opensSection())
        return;
    switch (value.kind()) {
    case Value::Kind::Boolean:
    case Value::Kind::Number:
    case Value::Kind::Text:
        return renderTokens(section.children, context, text, output);
    case Value::Kind::Callable: {
        // A lambda's text is a part of a template that counts already. The copy of it that the
        // lambda is handed is written, and so is its result, which may hold what it rendered: a
        // text that lambdas pass on counts at each of them, as each copies it.
        const QString raw = text.mid(section.end, section.closingPosition - section.end);
        const auto renderHere = [this, here = context.shared_from_this()](const QString& inner) {
            return renderAlone(compile(inner), *here, false);
        };
        m_budget->spend(0, raw.size());
        const auto lambda = value.variant().value<Callable>();
        return writeValue(lambda({context.view(), raw, renderHere}), false, output);
    }
    default:
        break;
    }

    m_budget->reach(&section, value.variant());
    if (!value.isList())
        return renderTokens(section.children, *context.push(value.variant()), text, output);
    for (qsizetype index = 0; index < value.size(); ++index)
        renderTokens(section.children, *context.push(value.item(index)), text, output);
}

void Writer::write(QStringView piece, QString& output)
{
    m_budget->spend(0, piece.size());
    output += piece;
}

void Writer::writeValue(const QVariant& value, bool escapes, QString& output)
{
    const std::function<void(QStringView)> writePart = [&](QStringView part) {
        write(part, output);
    };
    const auto writePiece = [&](QStringView piece) {
        if (escapes)
            escape(piece, writePart);
        else
            write(piece, output);
    };
    Value(value).writeText({[this] { m_budget->spend(1); }, writePiece});
}

QVariant Writer::lookup(Context& context, const QString& name)
{
    qsizetype searched = 0;
    const QVariant value = context.lookup(name, &searched);
    m_budget->search(searched);
    return value;
}

} // namespace kit::templating

#include "kit/helper/templating/Writer.h"

#include "kit/helper/templating/Parser.h"
#include "kit/util/ObjectUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace kit::templating {

namespace {

/// A cached template costs its characters, and 64 more for each of its tokens and for itself, which
/// take about as many bytes as that many characters. The cache holds some 20 MB, and so a template
/// of more than about half a megabyte is parsed each time.
constexpr qsizetype CACHE_COST = 8'000'000;
constexpr qsizetype TOKEN_COST = 64;

const QHash<QChar, QString> ENTITIES{
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}, {'/', "&#x2F;"},
};

bool opensSection(const QVariant& value)
{
    if (const std::optional<qsizetype> size = platform::listSize(value))
        return *size > 0;
    return platform::isTruthy(value) && !(platform::isText(value) && value.toString() == "false");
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
    if (!value.isValid())
        return "undefined";
    if (platform::isText(value))
        return "string";
    if (platform::isNumber(value))
        return "number";
    if (value.typeId() == QMetaType::Bool)
        return "boolean";
    if (value.canConvert<Callable>())
        return "function";
    return platform::listItems(value) ? "array" : "object";
}

QString Writer::escapeHtml(const QVariant& value)
{
    const QString text = platform::toText(value);
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const auto entity = ENTITIES.constFind(character);
        if (entity == ENTITIES.cend())
            escaped += character;
        else
            escaped += *entity;
    }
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
        m_budget->spend(1 + compiled.m_size.parts);
    return compiled;
}

CompiledTemplate Writer::cache(const QString& text, const CompiledTemplate& compiled)
{
    m_templates.insert(text, new CompiledTemplate(compiled),
                       compiled.m_size.characters + TOKEN_COST * (1 + compiled.m_size.parts));
    return compiled;
}

CompiledTemplate Writer::compileSectionText(const QString& text)
{
    if (const CompiledTemplate* cached = m_templates.object(text))
        return *cached;
    const std::pair key(text, m_tags.parts);
    if (const auto parsed = m_sectionParses.constFind(key); parsed != m_sectionParses.cend()) {
        m_tags = parsed->tags;
        return cache(text, parsed->compiled);
    }
    const CompiledTemplate compiled = cache(text, parse(text));
    m_sectionParses.insert(key, {compiled, m_tags});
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
        if (isOutermost) {
            m_budget.reset();
            m_sectionParses.clear();
        }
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
        return write(escapeHtml(platform::toTextOrEmpty(lookup(context, token.value))), output);
    case Token::Kind::Unescaped:
        return write(platform::toTextOrEmpty(lookup(context, token.value)), output);
    case Token::Kind::Section:
        return renderSection(token, context, text, output);
    case Token::Kind::Inverted:
        if (!opensSection(lookup(context, token.value)))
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
    const QVariant value = lookup(context, section.value);
    if (!opensSection(value))
        return;
    if (ObjectUtils::isPrimitive(value))
        return renderTokens(section.children, context, text, output);

    if (const auto lambda = value.value<Callable>()) {
        // A lambda's text is a part of a template that counts already. The copy of it that the
        // lambda is handed is written, and so is its result, which may hold what it rendered: a
        // text that lambdas pass on counts at each of them, as each copies it.
        const QString raw = text.mid(section.end, section.closingPosition - section.end);
        const auto renderHere = [this, raw,
                                 here = context.shared_from_this()](const QString& inner) {
            return renderAlone(inner == raw ? compileSectionText(inner) : compile(inner), *here,
                               false);
        };
        m_budget->spend(0, raw.size());
        write(platform::toTextOrEmpty(lambda({context.view(), raw, renderHere})), output);
        return;
    }

    const std::optional<QVariantList> items = platform::listItems(value);
    for (const QVariant& view : items.value_or(QVariantList{value}))
        renderTokens(section.children, *context.push(view), text, output);
}

void Writer::write(const QString& piece, QString& output)
{
    m_budget->spend(0, piece.size());
    output += piece;
}

QVariant Writer::lookup(Context& context, const QString& name)
{
    qsizetype searched = 0;
    const QVariant value = context.lookup(name, &searched);
    m_budget->spend(searched);
    return value;
}

} // namespace kit::templating

#include "kit/helper/templating/Writer.h"

#include "kit/helper/templating/Parser.h"
#include "kit/util/ObjectUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/text/Conversions.h"

#include <QScopedValueRollback>

namespace kit::templating {

namespace {

/// Work that repeats multiplies when it nests, so that a short template could run for years: a
/// section over a list that is not new to its context, and so is gone through again for each item
/// of an outer one, and a partial or a lambda's text that is brought in again where it has been
/// already. A render may repeat a fixed floor of steps, and more for each step of its work that
/// grows in step with the template and the view, which is the template's tokens for each item of
/// the view that it reaches.
///
/// The floor alone allows some 530,000 cells of a table whose rows each go through one list of
/// columns in the outer view, 730 by 730 for one, which render in about 0.7 s on one core of a
/// current AMD EPYC server. The costliest explosion, lambdas that render their text twice, is
/// refused about as soon.
constexpr qsizetype FLOOR_STEPS = 1'600'000;
/// The repeated steps that each step in step with the input earns. With four, such a table whose
/// rows write a name and whose cells write one value may be as long as it likes with up to six
/// columns.
constexpr qsizetype STEPS_EARNED_PER_STEP = 4;

const QHash<QChar, QString> ENTITIES{
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}, {'/', "&#x2F;"},
};

bool opensSection(const QVariant& value)
{
    if (const std::optional<QVariantList> items = platform::listItems(value))
        return !items->isEmpty();
    return platform::isTruthy(value) && !(platform::isText(value) && value.toString() == "false");
}

} // namespace

CompiledTemplate::CompiledTemplate(Writer* writer, Tokens tokens, QString text)
    : m_writer(writer)
    , m_tokens(std::make_shared<Tokens>(std::move(tokens)))
    , m_text(std::move(text))
{
}

QString CompiledTemplate::operator()(const QVariant& view, const Partials& partials) const
{
    m_writer->adopt(partials);
    return m_writer->renderTokens(*m_tokens, *Context::make(view), m_text);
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
    QString escaped;
    for (const QChar character : platform::toText(value))
        escaped += ENTITIES.value(character, character);
    return escaped;
}

QString Writer::render(const QString& text, const QVariant& view, const Partials& partials)
{
    return compile(text)(view, partials);
}

CompiledTemplate Writer::compile(const QString& text, const std::optional<Tags>& tags)
{
    if (!m_templates.contains(text)) {
        m_tags = tags.value_or(m_tags);
        m_templates.insert(text, compileTokens(Parser::parse(text, m_tags), text));
    }
    return *m_templates.value(text);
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

QString Writer::renderTokens(const Tokens& tokens, Context& context, const QString& text)
{
    const QScopedValueRollback depth(m_depth, m_depth + 1);
    if (m_depth > MAX_NESTING)
        throw platform::Error("Sections, partials or lambdas nest too deeply");
    if (m_depth == 1) {
        m_steps = 0;
        m_mostSteps = FLOOR_STEPS;
    }
    const qsizetype steps = 1 + std::ssize(tokens);
    if (!m_isRepeating)
        m_mostSteps += STEPS_EARNED_PER_STEP * steps;
    else if ((m_steps += steps) > m_mostSteps)
        throw platform::Error("Sections, partials or lambdas repeat too often");

    QString output;
    for (const Token& token : tokens)
        output += renderToken(token, context, text);
    return output;
}

QString Writer::renderToken(const Token& token, Context& context, const QString& text)
{
    switch (token.kind) {
    case Token::Kind::Text:
        return token.value;
    case Token::Kind::Name:
        return escapeHtml(platform::toTextOrEmpty(context.lookup(token.value)));
    case Token::Kind::Unescaped:
        return platform::toTextOrEmpty(context.lookup(token.value));
    case Token::Kind::Section:
        return renderSection(token, context, text);
    case Token::Kind::Inverted:
        return opensSection(context.lookup(token.value))
            ? QString()
            : renderTokens(token.children, context, text);
    case Token::Kind::Partial: {
        const std::optional<CompiledTemplate> partial = getPartial(token.value);
        return partial ? bringIn(&token, context, *partial) : QString();
    }
    default:
        return {};
    }
}

QString Writer::renderSection(const Token& section, Context& context, const QString& text)
{
    bool isOwn = false;
    const QVariant value = context.lookup(section.value, &isOwn);
    if (!opensSection(value))
        return {};
    if (ObjectUtils::isPrimitive(value))
        return renderTokens(section.children, context, text);

    if (const auto lambda = value.value<Callable>()) {
        const auto renderHere = [this, token = &section,
                                 here = context.shared_from_this()](const QString& inner) {
            return bringIn(token, *here, compile(inner));
        };
        const QString raw = text.mid(section.end, section.closingPosition - section.end);
        return platform::toTextOrEmpty(lambda({context.view(), raw, renderHere}));
    }

    const bool isNew = context.isNew() && isOwn;
    const std::optional<QVariantList> items = platform::listItems(value);
    const QScopedValueRollback repeating(m_isRepeating, m_isRepeating || (items && !isNew));
    QString output;
    for (const QVariant& view : items.value_or(QVariantList{value}))
        output += renderTokens(section.children, *context.push(view, isNew), text);
    return output;
}

QString Writer::bringIn(const Token* token, Context& context, const CompiledTemplate& brought)
{
    const QScopedValueRollback repeating(m_isRepeating,
                                         m_isRepeating || !context.bringsInFirst(token));
    return renderTokens(brought.tokens(), context, brought.m_text);
}

} // namespace kit::templating

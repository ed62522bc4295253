/*
 * Parses templates into tokens, keeps the parsed ones for reuse and walks their tokens against a
 * context to write text. A render compiles its text, adopts the partials it is given, then goes
 * from template to token lists to single tokens, and sections and partials lead back into the
 * token lists. One Render, opened by the outermost call and shared through m_render by the calls
 * within it, carries the budget that parsing, walking and writing are charged to. The render steps
 * dereference m_render unchecked, so they must run inside withinRender.
 */
#include "kit/helper/templating/Writer.h"

#include "kit/helper/templating/Parser.h"
#include "kit/helper/templating/Render.h"
#include "kit/helper/templating/Value.h"
#include "platform/core/Error.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace kit::templating {

namespace {

/// A cached template costs what its tokens take in memory. The cache holds some 16 MB of them, and
/// so a template of more than about half a megabyte is parsed each time.
constexpr qsizetype CACHE_BYTES = 16'000'000;

/// The entity that a character is written as when escaped, or none.
QStringView entityOf(QChar character)
{
    // Works on single characters, so text that is already escaped is escaped again: "&lt;" becomes
    // "&amp;lt;". An empty result means that the character is written as it is.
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
    // runStart is the first character not yet handed on. For "a<b" the run "a" goes out at index
    // 1, then the entity, runStart becomes 2, and "b" follows after the loop. Neighbouring escaped
    // characters give no empty run between them.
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

qsizetype countOf(const Tokens& tokens)
{
    // Counts this level, then what is nested: a text beside a section with two children gives 2 +
    // 0 + 2 = 4.
    qsizetype count = std::ssize(tokens);
    for (const Token& token : tokens)
        count += countOf(token.children);
    return count;
}

/// Counts the tokens of a template as held while any render goes through them, each template once.
class InUse {
public:
    // m_held is set up before the body raises the count, so contains() still tells whether an
    // outer render of the same tokens has charged for them. A partial that includes itself is
    // charged at its outermost level and adds 0 bytes below.
    InUse(Render& render, const void* tokens, qsizetype bytes)
        : m_render(render)
        , m_tokens(tokens)
        , m_held(render.budget, render.templatesInUse.contains(tokens) ? 0 : bytes)
    {
        ++m_render.templatesInUse[m_tokens];
    }
    ~InUse()
    {
        // The entry has to go at zero, as contains() would otherwise find it and a later use in
        // the same render would be held at 0 bytes.
        if (--m_render.templatesInUse[m_tokens] == 0)
            m_render.templatesInUse.remove(m_tokens);
    }
    Q_DISABLE_COPY_MOVE(InUse)

private:
    Render& m_render;
    const void* m_tokens;
    Held m_held;
};

} // namespace

template <typename Work>
QString Writer::withinRender(const Work& work)
{
    if (m_render)
        return work();
    m_render = std::make_unique<Render>(m_limits);
    // The guard ends the render when the work throws too; a Render left behind would make the next
    // call spend from a used budget.
    const auto endRender = qScopeGuard([this] { m_render.reset(); });
    return work();
}

// The count is taken from *m_tokens, as the parameter has been moved from by then. This relies on
// m_tokens being declared before m_tokenCount.
CompiledTemplate::CompiledTemplate(Writer* writer, Tokens tokens, QString text)
    : m_writer(writer)
    , m_tokens(std::make_shared<Tokens>(std::move(tokens)))
    , m_text(std::move(text))
    , m_tokenCount(countOf(*m_tokens))
{
}

QString CompiledTemplate::operator()(const QVariant& view, const Partials& partials) const
{
    m_writer->adopt(partials);
    return m_writer->renderAlone(*this, *Context::make(view));
}

qsizetype CompiledTemplate::bytes() const
{
    return Parser::bytesOf(m_tokenCount, m_text.size());
}

Writer::Writer()
    : m_templates(CACHE_BYTES)
{
}

// Defined here, where Render is a complete type, as the unique_ptr to it needs that to delete it.
Writer::~Writer() = default;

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
    // No render is charged for this static call, so the steps are dropped.
    Value(value).writeText({[](qsizetype) {},
                            [&escaped](QStringView piece) {
                                escape(piece, [&escaped](QStringView part) { escaped += part; });
                            }});
    return escaped;
}

QString Writer::render(const QString& text, const QVariant& view, const Partials& partials)
{
    // The template's own parse counts too.
    return withinRender([&] { return compile(text)(view, partials); });
}

CompiledTemplate Writer::compile(const QString& text, const std::optional<Tags>& tags)
{
    // Returns a copy, which shares the tokens and so outlasts the entry's eviction.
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
    // The loader's answer is stored under the name, so it is asked once for each name until
    // clearCache. Without a loader, an unknown name gives an empty optional.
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
    return compileTokens(Parser::parse(text, m_tags, m_render ? &m_render->budget : nullptr), text);
}

CompiledTemplate Writer::cache(const QString& text, const CompiledTemplate& compiled)
{
    // QCache owns the new object and deletes it at once if its cost exceeds the whole bound, so
    // the caller gets `compiled` and not the cached object.
    m_templates.insert(text, new CompiledTemplate(compiled), compiled.bytes());
    return compiled;
}

void Writer::clearCache()
{
    m_templates.clear();
    m_partials.clear();
}

// Texts replace partials of the same name, while a new loader leaves the names already known as
// they are. With neither, the earlier partials and loader stay in force.
void Writer::adopt(const Partials& partials)
{
    if (const auto* loader = std::get_if<PartialLoader>(&partials))
        m_loader = *loader;
    if (const auto* texts = std::get_if<QMap<QString, QString>>(&partials)) {
        for (const auto& [name, text] : texts->asKeyValueRange())
            compilePartial(name, text);
    }
}

QString Writer::renderAlone(const CompiledTemplate& compiled, Context& context)
{
    return withinRender([&] {
        Output output(m_render->budget);
        renderTemplate(compiled, context, output);
        return output.take();
    });
}

void Writer::renderTemplate(const CompiledTemplate& compiled, Context& context, Output& output)
{
    const InUse tokens(*m_render, compiled.m_tokens.get(), compiled.bytes());
    // A partial's tokens go with the partial's own text, since their positions would cut the wrong
    // piece from the including template.
    renderTokens(compiled.tokens(), context, compiled.m_text, output);
}

void Writer::renderTokens(const Tokens& tokens, Context& context, const QString& text,
                          Output& output)
{
    const QScopedValueRollback depth(m_depth, m_depth + 1);
    if (m_depth > MAX_NESTING)
        throw platform::Error("Sections, partials or lambdas nest too deeply");
    // The extra 1 makes an empty token list cost something, so a section without content still
    // pays for each item of a long list.
    m_render->budget.spend(1 + std::ssize(tokens));
    for (const Token& token : tokens)
        renderToken(token, context, text, output);
}

void Writer::renderToken(const Token& token, Context& context, const QString& text, Output& output)
{
    switch (token.kind) {
    case Token::Kind::Text:
        return output.write(token.value);
    case Token::Kind::Name:
        return writeValue(context.lookup(token.value, m_render.get()), true, output);
    case Token::Kind::Unescaped:
        return writeValue(context.lookup(token.value, m_render.get()), false, output);
    case Token::Kind::Section:
        return renderSection(token, context, text, output);
    case Token::Kind::Inverted:
        if (!Value(context.lookup(token.value, m_render.get())).opensSection())
            renderTokens(token.children, context, text, output);
        return;
    case Token::Kind::Partial:
        // The local optional keeps the partial's tokens alive even if a lambda within it replaces
        // or clears the partials. An unknown partial writes nothing.
        if (const std::optional<CompiledTemplate> partial = getPartial(token.value))
            renderTemplate(*partial, context, output);
        return;
    default:
        return;
    }
}

void Writer::renderSection(const Token& section, Context& context, const QString& text,
                           Output& output)
{
    const Value value(context.lookup(section.value, m_render.get()));
    if (!value.opensSection())
        return;
    switch (value.kind()) {
    case Value::Kind::Boolean:
    case Value::Kind::Number:
    case Value::Kind::Text:
        return renderTokens(section.children, context, text, output);
    case Value::Kind::Callable: {
        // The copy of its text that the lambda is handed is written and held, and so is its
        // result, which may hold what it rendered: a text that lambdas pass on counts at each of
        // them, as each copies it.
        Budget& budget = m_render->budget;
        // For "{{#a}}hi{{/a}}" with end 6 and closingPosition 8, this takes the 2 characters "hi",
        // unrendered.
        const QString raw = text.mid(section.end, section.closingPosition - section.end);
        budget.write(raw.size());
        const Held rawHeld(budget, bytesOfText(raw.size()));
        // Called later, it renders within limits of its own, while the engine lasts.
        const auto renderHere = [writer = std::weak_ptr<Writer*>(m_self),
                                 here = context.shared_from_this()](const QString& inner) {
            const std::shared_ptr<Writer*> self = writer.lock();
            if (!self)
                throw platform::Error("A lambda renders after its engine has gone");
            // The outer withinRender puts the compile and the render under one budget, also when
            // the lambda calls this after its render has ended.
            return (*self)->withinRender(
                [&] { return (*self)->renderAlone((*self)->compile(inner), *here); });
        };
        const auto lambda = value.variant().value<Callable>();
        const QVariant result = lambda({context.view(), raw, renderHere});
        const Held resultHeld(budget, bytesOfText(Value(result).length()));
        // The result is written unescaped and its tags are not expanded; a lambda that wants them
        // rendered calls the function it was handed.
        return writeValue(result, false, output);
    }
    default:
        break;
    }

    if (!value.isList())
        return renderTokens(section.children, *context.push(value.variant()), text, output);
    // What an item takes to read beyond the step that its tokens' render counts.
    const qsizetype reading = value.stepsOfAnItem() - 1;
    for (qsizetype index = 0; index < value.size(); ++index) {
        // With 3 steps for an item and 2 tokens, this spends 2 and renderTokens 1 + 2, so each
        // item costs 5 before its contents.
        m_render->budget.spend(reading);
        renderTokens(section.children, *context.push(value.item(index)), text, output);
    }
}

void Writer::writeValue(const QVariant& value, bool escapes, Output& output)
{
    // Made once as a std::function, so that escape does not have to build one from a lambda for
    // each piece.
    const std::function<void(QStringView)> writePart = [&](QStringView part) {
        output.write(part);
    };
    const auto writePiece = [&](QStringView piece) {
        if (escapes)
            escape(piece, writePart);
        else
            output.write(piece);
    };
    Value(value).writeText(
        {[this](qsizetype steps) { m_render->budget.spend(steps); }, writePiece});
}

} // namespace kit::templating

#pragma once

#include "kit/helper/templating/Context.h"
#include "kit/helper/templating/Limits.h"
#include "kit/helper/templating/Token.h"

#include <QCache>

#include <optional>
#include <variant>

namespace kit::templating {

class Output;
class Writer;
struct Render;

/// Gives the template text of a partial by its name.
using PartialLoader = std::function<QString(const QString& name)>;
/// Nothing, template texts by name, or a loader. They stay with the Writer for its later renders.
using Partials = std::variant<std::monostate, QMap<QString, QString>, PartialLoader>;

/// A parsed template, to be called with a view. It must not outlive the Writer that made it.
class CompiledTemplate {
public:
    QString operator()(const QVariant& view, const Partials& partials = {}) const;

    const Tokens& tokens() const { return *m_tokens; }

private:
    friend class Writer;

    CompiledTemplate(Writer* writer, Tokens tokens, QString text);

    /// About what its tokens take in memory.
    qsizetype bytes() const;

    Writer* m_writer;
    std::shared_ptr<const Tokens> m_tokens;
    QString m_text;
    qsizetype m_tokenCount;
};

/// Compiles and renders templates. Delimiters, once changed, hold for all that it parses later, and
/// compiled templates are cached by their text alone, those used last up to a bound. A fault is
/// thrown as an Error, and so is a render that goes past its Limits.
class Writer {
public:
    Writer();
    ~Writer();
    Q_DISABLE_COPY_MOVE(Writer)

    /// Those of each render from now on. A render under way keeps its own.
    void setLimits(const Limits& limits) { m_limits = limits; }
    const Limits& limits() const { return m_limits; }

    /// "array", "object", "string", "number", "boolean", "function" or "undefined".
    static QString getTypeof(const QVariant& value);
    static QString escapeHtml(const QVariant& value);

    QString render(const QString& text, const QVariant& view, const Partials& partials = {});

    CompiledTemplate compile(const QString& text, const std::optional<Tags>& tags = {});
    CompiledTemplate compilePartial(const QString& name, const QString& text,
                                    const std::optional<Tags>& tags = {});
    /// Asks the loader for a partial that is not known yet.
    std::optional<CompiledTemplate> getPartial(const QString& name);
    /// `text` is what the tokens' positions refer to.
    CompiledTemplate compileTokens(Tokens tokens, const QString& text);

    /// Forgets the templates and the partials, but not the delimiters or the loader.
    void clearCache();

private:
    friend class CompiledTemplate;

    /// A parse within a render is charged to it, as lambdas may have a render parse without end,
    /// and parse again each text that the cache holds no more.
    CompiledTemplate parse(const QString& text);
    CompiledTemplate cache(const QString& text, const CompiledTemplate& compiled);
    void adopt(const Partials& partials);
    /// Does the work within the limits of the render under way, or else as a render of its own.
    template <typename Work>
    QString withinRender(const Work& work);
    QString renderAlone(const CompiledTemplate& compiled, Context& context);
    /// Renders the template's tokens, which count as held meanwhile.
    void renderTemplate(const CompiledTemplate& compiled, Context& context, Output& output);
    void renderTokens(const Tokens& tokens, Context& context, const QString& text, Output& output);
    void renderToken(const Token& token, Context& context, const QString& text, Output& output);
    void renderSection(const Token& section, Context& context, const QString& text, Output& output);
    /// Writes the value's text form piece by piece, each within the limits.
    void writeValue(const QVariant& value, bool escapes, Output& output);

    Tags m_tags{"{{", "}}"};
    QCache<QString, CompiledTemplate> m_templates;
    QHash<QString, std::optional<CompiledTemplate>> m_partials;
    PartialLoader m_loader;
    Limits m_limits;
    int m_depth = 0;
    std::unique_ptr<Render> m_render; ///< The outermost render under way.
    /// What a lambda's render function holds on to, which tells it whether the engine is gone.
    const std::shared_ptr<Writer*> m_self = std::make_shared<Writer*>(this);
};

} // namespace kit::templating

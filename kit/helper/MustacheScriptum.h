#pragma once

#include "kit/helper/templating/Value.h"
#include "kit/helper/templating/Writer.h"

namespace kit {

/// Fills the named values of a view into a template in the Mustache syntax. A view is any value
/// that templating::Value reads: maps, lists and hashes of Qt's kinds, JSON, QObjects, gadgets and
/// Callables, and all that they hold. It departs from that syntax in these points:
///
/// - The text "false" is false to a section, and a section does not push a plain value.
/// - A dotted name is resolved whole in each view in turn, innermost first.
/// - A lambda's output is neither escaped nor rendered again; see templating::Call.
/// - Delimiters and partials stay with the engine for later templates. Partials are not indented.
/// - A line that holds only a tag is removed only when a newline ends it.
///
/// Each render has fixed templating::Limits, whatever its view holds, and a render that would go
/// past one stops with an Error that names it. By default a render may take 5.6 million steps (a
/// token rendered is one; templating::Limits tells what else counts), write 32 million characters
/// in all, what lambdas render included, and hold 256 MiB at once of output, lambdas' texts,
/// templates in use and what it knows of its objects. In a release build that lets through a table
/// of a million cells, 300,000 rows of three values each and a text of 20 million characters, and
/// stops a runaway within about a second. setLimits raises or lowers any of them.
class MustacheScriptum {
public:
    /// Those of each render from now on.
    void setLimits(const templating::Limits& limits) { m_writer.setLimits(limits); }
    const templating::Limits& limits() const { return m_writer.limits(); }

    /// Throws an Error for a malformed template, and for one that nests too deeply or goes past
    /// the limits.
    QString render(const QString& text, const QVariant& view,
                   const templating::Partials& partials = {})
    {
        return m_writer.render(text, view, partials);
    }

    templating::CompiledTemplate compile(const QString& text,
                                         const std::optional<templating::Tags>& tags = {})
    {
        return m_writer.compile(text, tags);
    }

    templating::CompiledTemplate compilePartial(const QString& name, const QString& text,
                                                const std::optional<templating::Tags>& tags = {})
    {
        return m_writer.compilePartial(name, text, tags);
    }

    templating::CompiledTemplate compileTokens(templating::Tokens tokens, const QString& text)
    {
        return m_writer.compileTokens(std::move(tokens), text);
    }

    void clearCache() { m_writer.clearCache(); }

protected:
    static QString escapeHtml(const QVariant& value)
    {
        return templating::Writer::escapeHtml(value);
    }

private:
    templating::Writer m_writer;
};

} // namespace kit

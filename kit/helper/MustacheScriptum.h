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
class MustacheScriptum {
public:
    /// Throws an Error for a malformed template, and for one that nests too deeply, or that takes
    /// or writes far more than its template and view hold (see templating::Budget).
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

#include "kit/helper/templating/Budget.h"

#include "kit/helper/templating/Value.h"
#include "platform/core/Error.h"

namespace kit::templating {

namespace {

/// The floor alone allows a square table of 743 by 743 cells, each of which writes a value, which
/// renders in about 0.36 s in a release build on one core. Lambdas that render their text twice
/// are refused in about 0.3 s, and so is a template that writes a list at each of its steps, where
/// each item counts as a step. The fuzzing build takes some five times as long: under 2 s, within
/// the 3 s that it allows an input.
constexpr qsizetype FLOOR_STEPS = 1'600'000;
/// 32 MB of text: a render writes it in a few hundredths of a second, and its output and the texts
/// in progress within it take a few times that.
constexpr qsizetype FLOOR_CHARACTERS = 16'000'000;
/// How often a render may go through all of its view for each token of its templates, beyond the
/// floor, and write what that writes at most: its templates' characters for each value of the
/// view, and its view's characters for each token. With four, a table of many rows, each of which
/// holds its name alone and writes it and a value for each column, may have up to 16 columns; gone
/// through one column at a time, up to 10.
constexpr qsizetype PASSES = 4;
/// A view searched for a name takes about as long as two tokens rendered: the floor of steps goes
/// by as fast in names that no view holds, searched for deep in sections, as in a square table.
constexpr qsizetype STEPS_OF_A_SEARCH = 2;
/// A parse goes through about as many characters in the time of a step.
constexpr qsizetype CHARACTERS_OF_A_STEP = 8;

} // namespace

Budget::Budget(QVariant view)
    : m_view(std::move(view))
    , m_allowed{FLOOR_STEPS, FLOOR_CHARACTERS}
{
}

void Budget::goThrough(const void* identity, Size size)
{
    if (m_templates.contains(identity))
        return;
    m_templates.insert(identity);
    m_templatesSize.parts += size.parts;
    m_templatesSize.characters += size.characters;
    m_templatesSize.searches += size.searches;
}

void Budget::reach(const void* section, const QVariant& value)
{
    if (m_sections.contains(section))
        return;
    m_sections.insert(section);
    if (m_viewSize)
        m_viewSize->add(value);
    else
        m_reached.push_back(value);
}

void Budget::spend(qsizetype steps, qsizetype characters)
{
    m_spent.steps += steps;
    m_spent.characters += characters;
    if (m_spent.steps <= m_allowed.steps && m_spent.characters <= m_allowed.characters)
        return;

    allow();
    if (m_spent.steps > m_allowed.steps)
        throw platform::Error("Sections, partials or lambdas repeat too often");
    if (m_spent.characters > m_allowed.characters)
        throw platform::Error("A render writes too much");
}

void Budget::allow()
{
    // Most renders stay within the floor, and so never measure their view.
    if (!m_viewSize) {
        m_viewSize.emplace();
        m_viewSize->add(m_view);
        for (const QVariant& value : std::exchange(m_reached, {}))
            m_viewSize->add(value);
    }
    m_allowed = {
        FLOOR_STEPS
            + PASSES
                * (m_templatesSize.parts * m_viewSize->places
                   + STEPS_OF_A_SEARCH * m_templatesSize.searches),
        FLOOR_CHARACTERS
            + PASSES
                * (m_templatesSize.characters * m_viewSize->values
                   + m_templatesSize.parts * m_viewSize->characters),
    };
}

void Budget::search(qsizetype views)
{
    spend(STEPS_OF_A_SEARCH * views);
}

void Budget::parse(Size size)
{
    spend(1 + size.parts + size.characters / CHARACTERS_OF_A_STEP);
}

void ViewMeasure::add(const QVariant& value)
{
    // Without recursion, as a view may nest deeper than the stack allows.
    std::vector<QVariant> waiting{value};
    while (!waiting.empty()) {
        const Value next(waiting.back());
        waiting.pop_back();
        ++places;
        if (const void* identity = next.identity()) {
            if (m_seen.contains(identity))
                continue;
            m_seen.insert(identity);
            m_kept.push_back(next.variant());
        }
        ++values;
        characters += 1 + next.length();
        next.forEachMember([&waiting](const QVariant& member) { waiting.push_back(member); });
    }
}

} // namespace kit::templating

#pragma once

#include <QSet>
#include <QVariant>

#include <optional>
#include <vector>

namespace kit::templating {

/// What a view holds, each value that several places share counted once. It is read through
/// templating::Value, as a render reads it, and nothing in it is converted.
class ViewMeasure {
public:
    /// Counts the value and all that it holds, but what was counted already.
    void add(const QVariant& value);

    /// Every place that holds a value, and each further place of a shared one: a render may go
    /// through each of them.
    qsizetype places = 0;
    /// The values, each shared one once, and their characters: a render may write no more
    /// than the view holds.
    qsizetype values = 0;
    qsizetype characters = 0;

private:
    QSet<const void*> m_seen;
    /// What was seen stays, so that no other value is later found at its address.
    std::vector<QVariant> m_kept;
};

/// What one render may spend, so that a short template can neither run for years nor fill the
/// memory, as sections, partials and lambdas that nest multiply their work.
///
/// A render may take a fixed floor of steps and write a fixed floor of characters. Beyond those, it
/// may take work in proportion to the size of the templates that it goes through times the size of
/// its view: what a render takes that goes through all of its view a few times for each token,
/// wherever the view's lists stand. A large view thus lets a runaway render go as far as the
/// largest such render of that view, and no further. The view counts as it is held: a value that
/// many places share earns a render a step for each place, but characters for itself once. A
/// render may also search all the views around each name of its templates a few times, however
/// small its view, so that deep and short sections render.
class Budget {
public:
    /// Of a template: its tokens and its characters, and the views that its names may be searched
    /// for in, all told.
    struct Size {
        qsizetype parts = 0;
        qsizetype characters = 0;
        qsizetype searches = 0;
    };

    explicit Budget(QVariant view);

    /// Counts a template that the render goes through; each one counts once.
    void goThrough(const void* identity, Size size);
    /// Counts what a section goes through as view, the first time that section goes through
    /// anything: its view may not show it, as a callable gave it.
    void reach(const void* section, const QVariant& value);
    /// A step is a template or a section's item gone through, or a token parsed or rendered.
    /// Throws an Error once the render has taken or written more than it may.
    void spend(qsizetype steps, qsizetype characters = 0);
    /// Spends what a search for a name through so many views takes, each view a few steps.
    void search(qsizetype views);
    /// Spends what the parse of a template of that size takes: a step for each token, and one for
    /// each few characters.
    void parse(Size size);

private:
    /// Of a render: its steps, and the characters that it has written.
    struct Work {
        qsizetype steps = 0;
        qsizetype characters = 0;
    };

    void allow();

    QVariant m_view;
    std::optional<ViewMeasure> m_viewSize; ///< Measured once the floor is spent.
    QSet<const void*> m_sections; ///< Those that went through a value already.
    std::vector<QVariant> m_reached; ///< What sections went through before the measure.
    Size m_templatesSize;
    QSet<const void*> m_templates;
    Work m_spent;
    Work m_allowed;
};

} // namespace kit::templating

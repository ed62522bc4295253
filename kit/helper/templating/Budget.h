#pragma once

#include <QSet>
#include <QVariant>

#include <optional>

namespace kit::templating {

/// What one render may spend, so that a short template can neither run for years nor fill the
/// memory, as sections, partials and lambdas that nest multiply their work.
///
/// A render may take a fixed floor of steps and write a fixed floor of characters. Beyond those, it
/// may take work in proportion to the size of the templates that it goes through times the size of
/// its view: what a render takes that goes through all of its view a few times for each token,
/// wherever the view's lists stand. A large view thus lets a runaway render go as far as the
/// largest such render of that view, and no further. A render may also search all the views around
/// each name of its templates a few times, however small its view, so that deep and short sections
/// render.
class Budget {
public:
    /// Of a template: its tokens and its characters, and the views that its names may be searched
    /// for in, all told. Of a view: its values, and its values and the characters of its texts.
    struct Size {
        qsizetype parts = 0;
        qsizetype characters = 0;
        qsizetype searches = 0;
    };

    explicit Budget(QVariant view);

    /// Counts a template that the render goes through; each one counts once.
    void goThrough(const void* identity, Size size);
    /// A step is a template or a section's item gone through, a token parsed or rendered, or a view
    /// searched for a name. Throws an Error once the render has taken or written more than it may.
    void spend(qsizetype steps, qsizetype characters = 0);

private:
    /// Of a render: its steps, and the characters that it has written.
    struct Work {
        qsizetype steps = 0;
        qsizetype characters = 0;
    };

    QVariant m_view;
    std::optional<Size> m_viewSize; ///< Measured once the floor is spent.
    Size m_templatesSize;
    QSet<const void*> m_templates;
    Work m_spent;
    Work m_allowed;
};

} // namespace kit::templating

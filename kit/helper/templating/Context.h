#pragma once

#include <QHash>
#include <QVarLengthArray>
#include <QVariant>

#include <functional>
#include <memory>

namespace kit::templating {

/// What a callable value of a view is called with.
struct Call {
    QVariant view;
    /// Only for a lambda, which is a callable that a section's own callable has returned: the raw
    /// text of the section, and a way to render a text in the section's place. Called after the
    /// render, that renders as a render of its own; called after the engine has gone, it throws an
    /// Error.
    QString text{};
    std::function<QString(const QString&)> render = std::identity();
};

/// A value of a view that is computed each time it is looked up.
using Callable = std::function<QVariant(const Call&)>;

struct Render;

/// One level of the chain of views in which names are looked up. Held by std::shared_ptr.
class Context : public std::enable_shared_from_this<Context> {
public:
    explicit Context(const QVariant& view, std::shared_ptr<Context> parent = {});
    Q_DISABLE_COPY_MOVE(Context)

    /// A view that is a context already is its own result.
    static std::shared_ptr<Context> make(const QVariant& view);
    std::shared_ptr<Context> push(const QVariant& view);

    /// The view in which names are looked up: an empty map in place of a falsy one.
    const QVariant& view() const { return m_view; }

    /// The value of a name, of a dotted name or of "." in the innermost view that has one; "."
    /// gives the view as it was given, falsy or not. A truthy value found is kept for the name,
    /// and anything else is looked up again each time. Throws an Error where a dotted name leads
    /// to a member that a record or a plain value lacks. Within a render, each view searched, part
    /// by part of a dotted name, is spent from its budget, and objects are read through what it
    /// knows of them.
    QVariant lookup(const QString& name, Render* render = nullptr);

private:
    /// What the name gives from this view outward, through each context's cache. A callable is
    /// not called.
    /// `parts`: those of a dotted name, or none.
    QVariant find(const QString& name, const QStringList& parts, Render* render);

    QVariant m_item; ///< The view as it was given.
    QVariant m_view;
    std::shared_ptr<Context> m_parent;
    /// What names gave, truthy: most contexts keep a few, which a search finds sooner than a hash.
    class Cache {
    public:
        const QVariant* find(const QString& name) const;
        void insert(const QString& name, const QVariant& value);

    private:
        static constexpr qsizetype FEW = 8;

        QVarLengthArray<std::pair<QString, QVariant>, 2> m_few;
        QHash<QString, QVariant> m_many;
    };

    Cache m_cache;
};

} // namespace kit::templating

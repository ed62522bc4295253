#pragma once

#include <QHash>
#include <QSet>
#include <QVariant>

#include <functional>
#include <memory>

namespace kit::templating {

/// What a callable value of a view is called with.
struct Call {
    QVariant view;
    /// Only for a lambda, which is a callable that a section's own callable has returned: the raw
    /// text of the section, and a way to render a text in the section's place.
    QString text{};
    std::function<QString(const QString&)> render = std::identity();
};

/// A value of a view that is computed each time it is looked up.
using Callable = std::function<QVariant(const Call&)>;

struct Token;

/// One level of the chain of views in which names are looked up. Held by std::shared_ptr.
///
/// A context is new when its view is a part of the view that the render reaches for the first
/// time: the outermost view, or a part that a new context's own view holds. Work done in new
/// contexts grows in step with the view.
class Context : public std::enable_shared_from_this<Context> {
public:
    /// One without a parent is new.
    explicit Context(const QVariant& view, std::shared_ptr<Context> parent = {},
                     bool isNew = false);
    Q_DISABLE_COPY_MOVE(Context)

    /// A view that is a context already is its own result.
    static std::shared_ptr<Context> make(const QVariant& view);
    std::shared_ptr<Context> push(const QVariant& view, bool isNew = false);

    const QVariant& view() const { return m_view; }
    bool isNew() const { return m_newest == this; }

    /// The value of a name, of a dotted name or of "." in the innermost view that has one. Throws
    /// an Error where a dotted name leads to a member that a record or a plain value lacks.
    /// `isOwn`, when given, is set to whether this context's own view gives the value.
    QVariant lookup(const QString& name, bool* isOwn = nullptr);

    /// Notes that the token brings a partial or a lambda's text in here. False when it has done so
    /// already within the newest context around this one, which is then work repeated.
    bool bringsInFirst(const Token* token);

private:
    QVariant search(const QString& name, bool* isOwn) const;

    QVariant m_view;
    std::shared_ptr<Context> m_parent;
    Context* m_newest; ///< This one or an enclosing one, which the parent keeps.
    QHash<QString, QVariant> m_cache;
    // Only in a new context.
    const Token* m_firstBroughtIn = nullptr;
    QSet<const Token*> m_broughtIn; ///< Those after the first.
};

} // namespace kit::templating

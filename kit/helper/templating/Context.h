#pragma once

#include <QHash>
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
    /// gives the view as it was given, falsy or not. Throws an Error where a dotted name leads to
    /// a member that a record or a plain value lacks. `searched`, when given, grows by the views
    /// searched, times the parts of a dotted name.
    QVariant lookup(const QString& name, qsizetype* searched = nullptr);

private:
    /// What the name gives from this view outward, through each context's cache. A callable is
    /// not called.
    /// `parts`: those of a dotted name, or none.
    QVariant find(const QString& name, const QStringList& parts, qsizetype* searched);
    QVariant search(const QString& name, const QStringList& parts, qsizetype* searched);

    QVariant m_item; ///< The view as it was given.
    QVariant m_view;
    std::shared_ptr<Context> m_parent;
    QHash<QString, QVariant> m_cache;
    /// What the view gives for a name, where that is falsy, when it is an object: it takes long
    /// to find that it lacks a member.
    QHash<QString, QVariant> m_falsyReads;
};

} // namespace kit::templating

#pragma once

#include "platform/core/Tracked.h"

#include <QMap>
#include <QVariant>

namespace platform {
class Component;
}

namespace kit {

/// The styles that a component handles itself, each with a stored value and a changed flag.
///
/// A style is stored when a change names it, and when the component reads it for a part that is
/// being attached. A new style name re-reads nothing, and a cleared style keeps its stored value.
class WatchedStyles {
public:
    /// A member of `component`. Each style comes with the value that it has until it is set, which
    /// also gives its type: `qQNaN()` for a size, `QString()` for a style name, `QUrl()` for an
    /// image. An invalid one takes any type. A colour may also be given as a 24-bit RGB number.
    WatchedStyles(platform::Component* component, const QVariantMap& defaults);

    /// For the component's styleChanged(). If the style is one of these and is set, stores it,
    /// raises its flag and returns true. Throws an Error for a value of the wrong type.
    bool notice(const QString& name);
    /// The same, but passes over a value that equals the stored one. Its error calls the style a
    /// "styleProperty".
    bool noticeIfDifferent(const QString& name);

    /// For attaching a part: stores the style if it is set, and gives the stored value.
    QVariant read(const QString& name);

    QVariant value(const QString& name) const { return *m_styles.value(name); }
    /// Stores a value that comes from a property and not from the style, and raises the flag.
    void assign(const QString& name, const QVariant& value) { m_styles[name].assign(value); }
    void markChanged(const QString& name) { m_styles[name].markChanged(); }
    /// Lowers the flag and tells whether it was raised.
    bool takeChange(const QString& name) { return m_styles[name].takeChange(); }

private:
    /// The style in the stored value's type; invalid unless it is watched and set.
    QVariant current(const QString& name) const;
    QVariant currentOrExplain(const QString& name, const QString& noun) const;

    platform::Component* m_component;
    QVariantMap m_defaults;
    QMap<QString, platform::Tracked<QVariant>> m_styles;
};

} // namespace kit

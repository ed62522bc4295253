#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantMap>

namespace platform {

/// The application's one stylesheet. A rule's selector is a component's class name, a full stop
/// followed by a style name, or "global" for what every component falls back to.
class StyleManager : public QObject {
    Q_OBJECT

public:
    static constexpr auto GLOBAL = "global";

    /// Lays further rules over those held. The `inheriting` styles pass from a component to the
    /// components inside it.
    void addRules(const QVariantMap& rules, const QStringList& inheriting = {});

    /// Changes one style of a rule, for every component that the rule applies to.
    void setStyle(const QString& selector, const QString& name, const QVariant& value);

    QVariantMap rule(const QString& selector) const { return m_rules.value(selector); }
    const QSet<QString>& inheritingStyles() const { return m_inheriting; }

signals:
    void ruleChanged(const QString& selector, const QString& name);

private:
    QHash<QString, QVariantMap> m_rules;
    QSet<QString> m_inheriting;
};

} // namespace platform

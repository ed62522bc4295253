/*
 * Merges style rules into one table, style by style, and signals each style that is new or
 * changed.
 */
#include "platform/ui/StyleManager.h"

namespace platform {

void StyleManager::addRules(const QVariantMap& rules, const QStringList& inheriting)
{
    m_inheriting.unite({inheriting.begin(), inheriting.end()});
    for (const auto& [selector, styles] : rules.asKeyValueRange()) {
        for (const auto& [name, value] : styles.toMap().asKeyValueRange())
            setStyle(selector, name, value);
    }
}

void StyleManager::setStyle(const QString& selector, const QString& name, const QVariant& value)
{
    QVariant& held = m_rules[selector][name];
    // A style not held before is invalid here, so its first value is stored and announced.
    if (held.isValid() && held == value)
        return;
    held = value;
    emit ruleChanged(selector, name);
}

} // namespace platform

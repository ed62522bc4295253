/*
 * Keeps a typed copy of selected component styles, so that a change can be noted now and handled
 * later. Each lookup goes through current(), which filters by name and converts to the type of the
 * default. A change is then stored with its flag raised, and takeChange() lowers the flag when the
 * component handles it.
 */
#include "kit/ui/WatchedStyles.h"

#include "platform/core/Error.h"
#include "platform/text/Conversions.h"
#include "platform/ui/Component.h"

#include <QColor>

namespace kit {

WatchedStyles::WatchedStyles(platform::Component* component, const QVariantMap& defaults)
    : m_component(component)
    , m_defaults(defaults)
{
    for (const auto& [name, value] : defaults.asKeyValueRange())
        m_styles.insert(name, platform::Tracked(value));
}

bool WatchedStyles::notice(const QString& name)
{
    // A conversion error leaves here before anything is stored, so the old value and its flag stay
    // as they were.
    const QVariant style = currentOrExplain(name, "property");
    if (style.isValid())
        assign(name, style);
    return style.isValid();
}

bool WatchedStyles::noticeIfDifferent(const QString& name)
{
    const QVariant style = currentOrExplain(name, "styleProperty");
    // Validity is tested first because operator[] would add an entry for a name that is not
    // watched.
    return style.isValid() && m_styles[name].update(style);
}

QVariant WatchedStyles::read(const QString& name)
{
    if (const QVariant style = current(name); style.isValid()) {
        // Replacing the entry must not swallow a change that is still waiting, so its flag is
        // taken before and raised again after.
        const bool wasChanged = takeChange(name);
        m_styles.insert(name, platform::Tracked(style));
        if (wasChanged)
            markChanged(name);
    }
    return value(name);
}

QVariant WatchedStyles::current(const QString& name) const
{
    if (!m_defaults.contains(name))
        return {};

    QVariant style = m_component->getStyle(name);
    const QMetaType type = m_defaults[name].metaType();
    if (!style.isValid() || !type.isValid())
        return style;
    // Gives the type's default value, such as an empty QString. That is a valid variant, so the
    // style still counts as set.
    if (platform::isNone(style))
        return QVariant(type);
    // 0xFF8000 becomes an opaque colour with red 255, green 128 and blue 0.
    if (type == QMetaType::fromType<QColor>() && platform::isNumber(style))
        return QColor(QRgb(style.toUInt())); // 24-bit RGB
    // With a default of qQNaN() the text "12" is stored as the number 12, while "wide" throws.
    if (!style.convert(type))
        throw platform::Error(QString("The style %1 must be a %2.").arg(name, type.name()));
    return style;
}

QVariant WatchedStyles::currentOrExplain(const QString& name, const QString& noun) const
{
    try {
        return current(name);
    } catch (const platform::Error& error) {
        throw platform::Error(
            QString("%1\n\n The %2 %3 is defined but there are no corresponding private var _%3 "
                    "and private var _%3Changed defined.Please add the two said variables "
                    "accordingly.")
                .arg(error.message(), noun, name));
    }
}

} // namespace kit

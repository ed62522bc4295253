/*
 * Keeps the record in a QObject property under one fixed name. of() hands out a copy, so a change
 * counts only once attachTo() has written it back.
 */
#include "kit/accessibility/AccessibilityProperties.h"

#include <QObject>
#include <QVariant>

namespace kit {

namespace {
constexpr auto PROPERTY = "accessibilityProperties";
}

std::optional<AccessibilityProperties> AccessibilityProperties::of(const QObject* object)
{
    // A null object reads as having no record.
    const QVariant record = object ? object->property(PROPERTY) : QVariant();
    if (!record.isValid())
        return std::nullopt;
    return record.value<AccessibilityProperties>();
}

void AccessibilityProperties::attachTo(QObject* object) const
{
    object->setProperty(PROPERTY, QVariant::fromValue(*this));
}

} // namespace kit

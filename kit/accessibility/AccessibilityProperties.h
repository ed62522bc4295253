#pragma once

#include <QString>

#include <optional>

class QObject;

namespace kit {

/// What an object has to say to the screen reader, beyond its role and its visible words.
struct AccessibilityProperties {
    QString name = {};
    QString description = {};
    bool silent = false;
    bool noAutoLabeling = false;
    bool forceSimple = false;

    /// The record that is attached to the object, if any.
    static std::optional<AccessibilityProperties> of(const QObject* object);
    void attachTo(QObject* object) const;

    bool operator==(const AccessibilityProperties&) const = default;
};

} // namespace kit

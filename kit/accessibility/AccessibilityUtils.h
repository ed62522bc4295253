#pragma once

#include "kit/accessibility/AccessibilityProperties.h"

#include <chrono>

class QQuickItem;

namespace kit {

/// Lets controls speak through the screen reader. What is to be said waits in the name of the
/// application's AccessibilityProperties. Whatever speaks or changes a record does nothing while no
/// screen reader is active.
struct AccessibilityUtils {
    /// Raised on the application by queue().
    static constexpr auto ACCESSIBILITY_QUEUED = "AccessibilityQueued";
    static constexpr std::chrono::milliseconds DEFAULT_DELAY{100};

    static AccessibilityProperties setCustomAccesibility(const QString& name = {},
                                                         const QString& description = {});
    /// Gives the application's record these flags, and empties its texts.
    static void resetAccessibilityProperties(bool forceSimple, bool noAutoLabeling, bool silent);

    /// Adds a sentence to those that wait for sayQueue().
    static void queue(const QString& text, bool raise = false);
    static void sayQueue(const QString& text = {}, std::chrono::milliseconds delay = DEFAULT_DELAY);
    /// Speaks at once, and resets the application's record after the delay.
    static void say(const QString& text, std::chrono::milliseconds delay = DEFAULT_DELAY);

    /// Says the component's script.
    static void screenRead(QQuickItem* component);
    /// Says the component without what is inside it.
    static void sayElement(QQuickItem* component);
    static QString appendScreenReaderScript(QQuickItem* component, const QString& text);
    /// The words for the component, even if it is hidden, and for all that is visible inside it.
    static QString getScreenReaderScript(QQuickItem* component);

    /// Makes the component itself announce its script, which stays its name.
    static void read(QQuickItem* component);
    static void resetAccessibilityToOriginal(QQuickItem* component);
};

} // namespace kit

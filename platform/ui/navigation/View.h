#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <functional>
#include <memory>

namespace platform {

/// One screen of a ViewNavigator, with what it puts in the action bar.
class View : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The events that the navigator raises on a view.
    static constexpr auto ADDED_TO_STAGE = "addedToStage";
    static constexpr auto VIEW_ACTIVATE = "viewActivate";
    static constexpr auto VIEW_DEACTIVATE = "viewDeactivate";
    /// Bubbles, just before the view leaves the display.
    static constexpr auto REMOVED = "removed";
    /// Unless a listener prevents the default, the navigator pops the view.
    static constexpr auto BACK_KEY_PRESSED = "backKeyPressed";

    enum class DestructionPolicy {
        Auto, ///< Discarded when covered, and made anew when shown again.
        Never, ///< Kept for as long as it is on the stack.
    };

    using SkinnableComponent::SkinnableComponent;

    /// Whether it is the top of the stack. A view that is sliding out is not.
    bool isActive() const { return m_active; }

    /// The owner of what the view put off while it was on display. It goes, and that work with it,
    /// when the view leaves the display.
    QObject& displayLifetime() const { return *m_displayLifetime; }

    QString title;
    /// The action bar's left and right content. The view owns the items.
    QList<QQuickItem*> navigationContent;
    QList<QQuickItem*> actionContent;
    DestructionPolicy destructionPolicy = DestructionPolicy::Auto;

private:
    friend class ViewNavigator;

    bool m_active = false;
    std::unique_ptr<QObject> m_displayLifetime = std::make_unique<QObject>();
};

/// The view that holds the item, if it lies on one.
View* viewOf(const QObject* item);

/// The owner for work that an item puts off for its screen: the work is dropped once that screen
/// has left the display. None while the screen is not shown, so that nothing is put off for it
/// then. An item on no view is its own owner.
QObject* whileShown(QObject* item);

/// Runs `work` once the current event is handled, unless the item has gone or its screen has left
/// the display by then.
void callLaterWhileShown(QObject* item, std::function<void()> work);

/// Whether the item's screen is the one on display. An item on no view is always shown.
bool isShown(const QObject* item);

/// Stands for a view's class: each call makes one instance.
using ViewClass = std::function<std::unique_ptr<View>()>;

template <typename V>
ViewClass viewClass()
{
    return [] { return std::make_unique<V>(); };
}

} // namespace platform

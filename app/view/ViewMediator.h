#pragma once

#include "app/view/ScreenMediators.h"
#include "kit/framework/Notifications.h"
#include "platform/mvc/StateMachine.h"

namespace app {

/// The base of the mediators that views ask for. It registers under its class's name followed by
/// the view's index, if it has one, and sets itself up one frame later.
template <typename View>
class ViewMediator : public platform::Mediator {
public:
    using ViewType = View;

    void onRegister() final
    {
        callLater([this] { setUp(); });
    }

protected:
    ViewMediator(const QString& className, View& view)
        : Mediator(mediatorNameOf(className, view.index()), &view)
    {
    }

    virtual void setUp() = 0;

    /// A mediator is removed before its view is destroyed.
    View& view() const { return *static_cast<View*>(viewComponent()); }

    /// Asks for the mediator of a view inside this one, such as its tab bar.
    void registerSubView(QObject* subView) const
    {
        sendNotification(kit::Notifications::REGISTER_VIEW_MEDIATOR, subView);
    }

    /// Hands a navigation action to the state machine.
    void navigate(const QString& action) const
    {
        sendNotification(platform::StateMachine::ACTION, {}, action);
    }
};

} // namespace app

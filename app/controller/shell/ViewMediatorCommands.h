#pragma once

#include "platform/mvc/Command.h"

/// Screens come and go, and their mediators with them. A view names the mediator that it needs by
/// its properties `mediator` (the class) and `index`, as in "HelpMediator1".
namespace app {

/// Acts on the view in the body, if there is one and it names a mediator.
class ViewMediatorCommand : public platform::Command {
public:
    void execute(const platform::Notification& notification) final;

protected:
    virtual void checkForMediator(QObject& view, const QString& mediatorName) = 0;
};

/// Gives the view its mediator, unless that exists already.
class RegisterViewMediatorCommand final : public ViewMediatorCommand {
protected:
    void checkForMediator(QObject& view, const QString& mediatorName) override;
};

/// Removes the mediator of a bridge that has left the display, and those of its screen's parts.
/// The home screen keeps its mediators for the whole run.
class RemoveViewMediatorCommand final : public ViewMediatorCommand {
protected:
    void checkForMediator(QObject& view, const QString& mediatorName) override;
};

} // namespace app

#pragma once

#include "platform/mvc/Facade.h"

namespace kit {

/// The base of an app's facade. It starts with the kit's account and calculator-data commands, so
/// these run before any mediator that observes the same name.
class CalculatorFacade : public platform::Facade {
public:
    CalculatorFacade();

    /// Sends Notifications::STARTUP with the application object.
    virtual void startup(QObject* application);
};

} // namespace kit

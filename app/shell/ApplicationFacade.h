#pragma once

#include "app/base/constants/ApplicationNotifs.h"
#include "kit/framework/CalculatorFacade.h"

#include <memory>

namespace app {

/// The app's one facade. Its commands are mapped before any mediator exists, so by the time a
/// mediator hears a notification, the model has dealt with it.
class ApplicationFacade final : public kit::CalculatorFacade, public ApplicationNotifs {
public:
    /// The facade lives for as long as somebody holds it. Only the call that creates it maps
    /// STARTUP to `startupCommand`.
    static std::shared_ptr<ApplicationFacade> getInstance(platform::CommandClass startupCommand);

    /// Sends STARTUP with the application object.
    void startup(QObject* application) override;

private:
    ApplicationFacade();

    static inline platform::CommandClass commandClassHolder;
};

} // namespace app

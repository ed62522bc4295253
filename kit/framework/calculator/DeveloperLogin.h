#pragma once

#include "kit/framework/calculator/CalculatorClients.h"

namespace kit {

/// The loading step "devInitLogin": it logs in with the developer's account of the settings, asks
/// for the app data, and logs out again.
class DeveloperLogin {
public:
    explicit DeveloperLogin(CalculatorProxy& proxy);

    void start() const;
    void handleAnswer() const;
    void handleFault() const;

private:
    static CalculatorClients::ResultHandler appDataHandler();

    CalculatorProxy& m_proxy;
};

} // namespace kit

#pragma once

#include "kit/service/CalculatorClient.h"

namespace kit {

/// The calculator data service through the page behind the web-view bridge, always at the default
/// base. A request throws an Error while the bridge is not initialised.
class CalculatorDataServiceMobile final
    : public CalculatorClient<ICalculatorDataServiceMobile, CallbackNames> {
public:
    void getAppData(int appId, const CallbackNames& callbacks, int version = NO_VERSION) override;
    /// The page cannot sign a request: nothing is sent, and nothing answers.
    void calculate(const HTTPConfig&, const CalculateHandlers&) {}

private:
    QString userInputBody(const UserInput& input) const override;
    void transmit(const ServiceRequest& request, const CallbackNames& callbacks) override;
};

} // namespace kit

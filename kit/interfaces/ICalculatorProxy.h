#pragma once

#include "kit/interfaces/ICalculator.h"
#include "kit/vo/NameValuePairVO.h"
#include "platform/mvc/Proxy.h"

namespace kit {

/// A proxy that the kit's commands can initialise and update without knowing its class.
class ICalculatorProxy : public platform::Proxy, public ICalculator {
public:
    using Proxy::Proxy;

    virtual void initialise(int startIndex = 0) = 0;
    /// The pair's name selects the operation, and its value is the argument.
    virtual void update(const NameValuePairVO& pair) = 0;
};

} // namespace kit

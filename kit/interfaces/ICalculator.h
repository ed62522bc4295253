#pragma once

namespace kit {

/// A model whose results follow from its inputs.
class ICalculator {
public:
    virtual ~ICalculator() = default;

    virtual void recalculate() = 0;
};

} // namespace kit

#pragma once

#include <QString>

namespace kit {

/// A calculator's data as JSON texts that are compiled into the app. An empty text is a missing
/// one.
class IEmbeddedCalculatorData {
public:
    virtual ~IEmbeddedCalculatorData() = default;

    virtual QString embeddedAppData() const = 0;
    virtual QString embeddedCpData() const = 0;
    virtual QString embeddedFundData() const = 0;
    virtual QString embeddedStaticData() const = 0;
    virtual QString embeddedContentData() const = 0;
};

} // namespace kit

#pragma once

#include "kit/service/CalculatorClient.h"

namespace kit {

/// The calculator data service over HTTP. It starts at the default base; the data loads and the
/// loading and saving of user input move it to the configured one.
class CalculatorDataService final : public CalculatorClient<ICalculatorDataService, HttpHandlers> {
public:
    /// Each of the five loads faults when the configuration lacks its path.
    void getAppData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) override;
    void getContentData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) override;
    void getCpData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) override;
    void getFundData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) override;
    void getStaticData(int appId, const HttpHandlers& handlers, int version = NO_VERSION) override;

    void calculate(const HTTPConfig& request, const CalculateHandlers& handlers) override;

private:
    void readBaseURL() override;
    QString base() const override;
    void transmit(const ServiceRequest& request, const HttpHandlers& handlers) override;

    void load(const QString& pathKey, const HttpHandlers& handlers);

    std::optional<QString> m_configuredBase;
};

} // namespace kit

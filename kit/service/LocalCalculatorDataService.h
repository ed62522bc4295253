#pragma once

#include "kit/service/CalculatorDataService.h"

namespace kit {

/// The client of a calculator that runs on local files. It sends nothing and never answers, but for
/// the signed calculate request.
class LocalCalculatorDataService final : public ICalculatorDataService {
public:
    void getUserData(int, const QString&, const HttpHandlers&, int = NO_VERSION) override {}
    void saveUserData(int, const QString&, const UserInput&, const HttpHandlers&,
                      int = NO_VERSION) override
    {
    }
    void getUserInfo(int, const HttpHandlers&) override {}
    void deleteUserInfo(int, const QString&, const HttpHandlers&) override {}
    void saveUserList(int, int, int, const QString&, const QString&, const HttpHandlers&) override
    {
    }
    void getAppData(int, const HttpHandlers&, int = NO_VERSION) override {}
    void getContentData(int, const HttpHandlers&, int = NO_VERSION) override {}
    void getCpData(int, const HttpHandlers&, int = NO_VERSION) override {}
    void getFundData(int, const HttpHandlers&, int = NO_VERSION) override {}
    void getStaticData(int, const HttpHandlers&, int = NO_VERSION) override {}

    void calculate(const HTTPConfig& request, const CalculateHandlers& handlers) override
    {
        CalculatorDataService().calculate(request, handlers);
    }
};

} // namespace kit

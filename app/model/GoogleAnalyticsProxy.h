#pragma once

#include "kit/framework/CalculatorProxy.h"

namespace app {

/// Records page views, dropping a page that repeats the one before it.
class GoogleAnalyticsProxy : public kit::CalculatorProxy {
public:
    static constexpr auto NAME = "GoogleAnalyticsProxy";

    GoogleAnalyticsProxy();

    void updateGoogleAnalytics(const QString& page);

private:
    QString m_lastPage;
};

} // namespace app

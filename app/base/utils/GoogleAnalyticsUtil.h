#pragma once

#include "platform/device/Runtime.h"
#include "platform/net/Analytics.h"

namespace app {

/// The app's one way to the analytics service.
struct GoogleAnalyticsUtil {
    /// Records a view of the page under the analytics property.
    static void setGoogleAnalytics(const QString& propertyId, const QString& page)
    {
        platform::runtime().analytics().trackPageView(propertyId, page);
    }
};

} // namespace app

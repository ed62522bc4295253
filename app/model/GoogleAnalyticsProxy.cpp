/*
 * Forwards page views together with the current tracking id.
 */
#include "app/model/GoogleAnalyticsProxy.h"

#include "app/base/utils/AppSettings.h"
#include "app/base/utils/GoogleAnalyticsUtil.h"

namespace app {

GoogleAnalyticsProxy::GoogleAnalyticsProxy()
    : CalculatorProxy(NAME)
{
}

void GoogleAnalyticsProxy::updateGoogleAnalytics(const QString& page)
{
    if (page == m_lastPage)
        return;
    // Only the latest page is remembered: A, A, B, A sends three views.
    m_lastPage = page;
    GoogleAnalyticsUtil::setGoogleAnalytics(AppSettings::current().trackingId, page);
}

} // namespace app

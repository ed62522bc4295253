/*
 * Passes on to GoogleAnalyticsProxy the page name that ChangedFSMStateCommand sends after a change
 * of state.
 */
#include "app/controller/shell/SetGoogleAnalyticsCommand.h"

#include "app/model/GoogleAnalyticsProxy.h"
#include "platform/text/Conversions.h"

namespace app {

void SetGoogleAnalyticsCommand::execute(const platform::Notification& notification)
{
    const QString page = notification.body.toString();
    // The type is tested too, as toString would turn a number into a page name.
    if (platform::isText(notification.body) && !page.isEmpty())
        proxy<GoogleAnalyticsProxy>().updateGoogleAnalytics(page);
}

} // namespace app

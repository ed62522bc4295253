/*
 * Reads the typed settings from the stored ones, filling in defaults, and gives access to the
 * running app's copy.
 */
#include "app/base/utils/AppSettings.h"

#include "platform/device/Runtime.h"

namespace app {

// Members are initialised in the order of their declaration, so env must stay declared before host
// and sharedKey, whose choice of section calls isDev(). An env other than "dev" reads the prod
// section. The host, the key and the test employee id have no default here.
AppSettings::AppSettings(const platform::Settings& settings)
    : env(settings.text("app/env", ENV_PROD))
    , device(settings.text("app/device", "android"))
    , testEmployeeId(settings.text("app/testEmployeeId"))
    , host(settings.text(isDev() ? "dev/host" : "prod/host"))
    , sharedKey(settings.text(isDev() ? "dev/sharedKey" : "prod/sharedKey"))
    , devProjectId(settings.text("push/devProjectId", "000000000001"))
    , prodProjectId(settings.text("push/prodProjectId", "000000000002"))
    , prodProjectIdTab(settings.text("push/prodProjectIdTab", "000000000003"))
    , trackingId(settings.text("analytics/trackingId", "UA-00000000-1"))
    , benefitsSiteName(settings.text("links/benefitsSiteName", "benefits.example.com"))
    , benefitsSite(settings.text("links/benefitsSite", "https://benefits.example.com/"))
    , pharmacyPortal(settings.text("links/pharmacyPortal", "https://pharmacy.example.com/"))
{
}

const AppSettings& AppSettings::current()
{
    return platform::runtime().typedSettings<AppSettings>();
}

} // namespace app

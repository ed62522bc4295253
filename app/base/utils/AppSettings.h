#pragma once

#include <QString>

namespace platform {
class Settings;
}

namespace app {

/// The app's settings, typed and with their defaults. The README explains each.
struct AppSettings {
    static constexpr auto ENV_DEV = "dev";
    static constexpr auto ENV_PROD = "prod";

    explicit AppSettings(const platform::Settings& settings);

    /// Those of the running app, read once a run.
    static const AppSettings& current();

    bool isDev() const { return env == ENV_DEV; }

    QString env;
    QString device;
    QString testEmployeeId;

    QString host; ///< Of the active environment's web services, with an optional port.
    QString sharedKey; ///< Of the active environment.

    QString devProjectId;
    QString prodProjectId;
    QString prodProjectIdTab;
    QString trackingId;

    QString benefitsSiteName;
    QString benefitsSite;
    QString pharmacyPortal;
};

} // namespace app

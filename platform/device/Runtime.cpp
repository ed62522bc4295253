#include "platform/device/Runtime.h"

#include "platform/core/Error.h"
#include "platform/device/Badge.h"
#include "platform/device/Clock.h"
#include "platform/device/ScreenReader.h"
#include "platform/device/Storage.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/Analytics.h"
#include "platform/net/Network.h"
#include "platform/net/NetworkHttpClient.h"
#include "platform/net/StreamPushService.h"

#include <QGuiApplication>

namespace platform {

namespace {
Runtime* currentRuntime = nullptr;
}

Devices Devices::real(const Settings& settings, const QString& storageDirectory)
{
    const auto clock = std::make_shared<SystemClock>();
    const auto storage = std::make_shared<Storage>(storageDirectory);
    const auto network = std::make_shared<Network>(settings.text("tls/extraCaFile"));
    const auto http = std::make_shared<NetworkHttpClient>(network, clock);
    return {
        .settings = settings,
        .facts = DeviceFacts::detect(),
        .clock = clock,
        .storage = storage,
        .http = http,
        .push = std::make_shared<StreamPushService>(settings, network, storage, clock),
        .badge = std::make_shared<LauncherBadge>(QGuiApplication::desktopFileName()),
        .analytics = std::make_shared<HttpAnalytics>(settings, http),
        .urlOpener = std::make_shared<DesktopUrlOpener>(),
        .screenReader = std::make_shared<AccessibleScreenReader>(),
    };
}

Runtime::Runtime(Devices devices)
    : m_devices(std::move(devices))
{
    if (currentRuntime)
        throw Error("Only one runtime can exist at a time.");
    currentRuntime = this;
}

Runtime::~Runtime()
{
    currentRuntime = nullptr;
}

Runtime& runtime()
{
    if (!currentRuntime)
        throw Error("A device was used while no platform::Runtime exists.");
    return *currentRuntime;
}

} // namespace platform

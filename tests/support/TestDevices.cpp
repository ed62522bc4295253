/*
 * Builds the runtime that the tested code runs on, either from twins alone or, for Loopback, with
 * real network services on the manual clock.
 */
#include "tests/support/TestDevices.h"

#include "platform/net/Network.h"
#include "platform/net/NetworkHttpClient.h"
#include "platform/net/StreamPushService.h"

#include <QRegularExpression>
#include <QTest>

using namespace platform;

namespace support {

TestDevices::TestDevices(const Settings& settings, Reach reach)
    : m_reach(reach)
{
    QTest::failOnWarning(QRegularExpression(".*"));
    restart(settings);
}

TestDevices::~TestDevices()
{
    // Runs before the members are destroyed, so that posted calls and deletions still find the
    // runtime.
    runDeferredCalls();
}

void TestDevices::restart(const Settings& settings)
{
    m_runtime.reset();

    Devices devices{settings,  DeviceFacts::detect(), clock, storage, http, push, badge, analytics,
                    urlOpener, screenReader};
    if (m_reach == Reach::Loopback) {
        // HTTP and push share one network object. Only the local copy is changed, so the public
        // twins remain but this runtime does not use them.
        const auto network = std::make_shared<Network>(settings.text("tls/extraCaFile"));
        devices.http = std::make_shared<NetworkHttpClient>(network, clock);
        devices.push = std::make_shared<StreamPushService>(settings, network, storage, clock);
        devices.analytics = std::make_shared<HttpAnalytics>(settings, devices.http);
    }
    m_runtime.emplace(std::move(devices));
}

} // namespace support

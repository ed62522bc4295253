#pragma once

#include "platform/device/Runtime.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/ManualClock.h"

#include <QTemporaryDir>

namespace support {

/// A runtime on twins, with a storage directory of its own. Make one in each test function: from
/// then on any warning that the test has not announced with QTest::ignoreMessage fails it.
class TestDevices {
public:
    enum class Reach {
        Nowhere, ///< `http`, `push` and `analytics` are the twins below.
        Loopback, ///< They are the real ones, by the settings, on the manual clock.
    };

    explicit TestDevices(const platform::Settings& settings = {}, Reach reach = Reach::Nowhere);
    ~TestDevices();

    /// A new runtime on the same storage directory, as after the process has ended.
    void restart(const platform::Settings& settings);

    const QTemporaryDir directory;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const std::shared_ptr<FaultyStorage> storage =
        std::make_shared<FaultyStorage>(directory.filePath("storage"));
    const std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    const std::shared_ptr<FakePushService> push = std::make_shared<FakePushService>();
    const std::shared_ptr<RecordingBadge> badge = std::make_shared<RecordingBadge>();
    const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    const std::shared_ptr<RecordingUrlOpener> urlOpener = std::make_shared<RecordingUrlOpener>();
    const std::shared_ptr<RecordingScreenReader> screenReader =
        std::make_shared<RecordingScreenReader>();

private:
    Reach m_reach;
    std::optional<platform::Runtime> m_runtime;
};

} // namespace support

#pragma once

#include "platform/device/BusyCursor.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Settings.h"
#include "platform/text/ResourceManager.h"

#include <any>
#include <memory>

namespace platform {

class Analytics;
class Badge;
class Clock;
class HttpClient;
class PushService;
class ScreenReader;
class Storage;
class UrlOpener;
class WebStage;

/// Everything that reaches outside the process. `main` builds the real ones, and tests their twins.
struct Devices {
    Settings settings;
    DeviceFacts facts;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<PushService> push;
    std::shared_ptr<Badge> badge;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<ScreenReader> screenReader;

    /// The devices of this machine. Throws an Error when a setting names a file that is unusable.
    static Devices real(const Settings& settings, const QString& storageDirectory);
};

/// Holds the devices for as long as it lives, where runtime() finds them: components made by the
/// QML engine, stateless commands and static utilities have no constructor to take them.
class Runtime {
public:
    explicit Runtime(Devices devices);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    Settings& settings() { return m_devices.settings; }
    /// The settings in the form of the application's own type, made from settings() when it first
    /// asks and kept while the runtime lives: a later change to settings() counts from the next
    /// runtime. One type to a runtime.
    template <typename Typed>
    const Typed& typedSettings()
    {
        if (!m_typedSettings.has_value())
            m_typedSettings.emplace<Typed>(m_devices.settings);
        return std::any_cast<const Typed&>(m_typedSettings);
    }
    DeviceFacts& facts() { return m_devices.facts; }
    Clock& clock() const { return *m_devices.clock; }
    Storage& storage() const { return *m_devices.storage; }
    HttpClient& http() const { return *m_devices.http; }
    PushService& push() const { return *m_devices.push; }
    Badge& badge() const { return *m_devices.badge; }
    Analytics& analytics() const { return *m_devices.analytics; }
    UrlOpener& urlOpener() const { return *m_devices.urlOpener; }
    ScreenReader& screenReader() const { return *m_devices.screenReader; }

    ResourceManager& resources() { return m_resources; }
    BusyCursor& busyCursor() { return m_busyCursor; }

    /// Null until an application that shows web views has a window for them.
    WebStage* webStage() const { return m_webStage.get(); }
    void setWebStage(std::shared_ptr<WebStage> stage) { m_webStage = std::move(stage); }

private:
    Devices m_devices;
    std::any m_typedSettings;
    ResourceManager m_resources;
    BusyCursor m_busyCursor;
    std::shared_ptr<WebStage> m_webStage;
};

/// The one living Runtime. Throws when there is none.
Runtime& runtime();

} // namespace platform

#pragma once

#include "app/shell/ApplicationFacade.h"
#include "app/shell/OstrelVelder.h"
#include "platform/ui/Stage.h"
#include "tests/support/Driver.h"
#include "tests/support/RunningStandIn.h"
#include "tests/support/TestDevices.h"

#include <optional>

namespace support {

/// What outlasts a start of the app: the firm's servers and the device.
struct Surroundings {
    Surroundings();

    RunningStandIn standIn;
    /// The stand-in's at first. A change takes effect at the next start.
    platform::Settings settings{standIn.settings()};
    TestDevices devices{settings, TestDevices::Reach::Loopback};
};

/// The whole app, started in this process against the stand-in, in the hands of a Driver:
///
///     Journey journey(tools::SampleEmployees::NASHVILLE);
///     journey.tap("Help");
///     QCOMPARE(journey.takePageViews(), QStringList({"/android/Home", "/android/Help"}));
class Journey final : public Surroundings, public Driver {
public:
    using SettingChanges = QHash<QString, QString>;

    static constexpr auto NEW_DEVICE = "";

    /// Starts the app on a new device, or on one that the sample employee has registered before.
    explicit Journey(const QString& employeeId = NEW_DEVICE, const SettingChanges& changes = {});
    ~Journey();

    /// Ends the app, as when its window is closed.
    void quit();
    /// Starts it again on the same storage, and does not wait for the network.
    void launch(const QSize& size = PORTRAIT);
    /// Both, and then waits until the start-up's fetch has ended and the screen is at rest.
    void restart(const SettingChanges& changes = {});

    /// Pushes a message to every device, and waits until the app's fetch has ended.
    void push(const QString& title, const QString& content = "Some news.");
    /// Does what starts a fetch of messages, and waits until it has ended, well or badly.
    void fetchAfter(const std::function<void()>& cause);

    /// Gives the user's attention to another window, or back to the app's.
    void moveToBackground();
    void moveToForeground();

    /// The pages that have reached the stand-in since the last call. Waits for those on their way.
    QStringList takePageViews();
    /// The number on the app's icon; none until the app has set one.
    std::optional<int> badge() const;
    /// Percent-encoded, as the device gets them.
    QStringList openedAddresses() const;
    /// The names of the registered mediators, sorted, without the two that serve the whole app.
    QStringList screenMediators() const;
    const QString& navigationState() const;
    /// What keeps the screen shown from working; empty if nothing does. Each of its parts that
    /// names a mediator has that mediator, and a screen other than home offers Back or the tabs.
    QString faultOfScreen() const;

    app::OstrelVelder& application() { return *m_application; }
    app::ApplicationFacade& facade() const { return *m_facade; }

private:
    void registerBeforehand(const QString& employeeId);

    std::shared_ptr<app::ApplicationFacade> m_facade;
    std::optional<platform::Stage> m_stage;
    std::optional<app::OstrelVelder> m_application;
    std::optional<QWindow> m_otherWindow;
    qsizetype m_takenPageViews = 0;
};

} // namespace support

#pragma once

#include "kit/framework/CalculatorFacade.h"
#include "kit/framework/Notifications.h"
#include "kit/framework/UserProxy.h"
#include "tests/calculator/SampleCalculator.h"
#include "tests/support/FakeWebStage.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/TestDevices.h"

#include <QJsonArray>

namespace support {

/// The sample calculator as a running app, whose clock stands at NOW.
class CalculatorApp {
public:
    static constexpr auto BASE = "https://calc.example.com/ws/Tallisk";
    /// Thursday, 5 July 2012, 09:03:07 UTC, in milliseconds.
    static constexpr auto NOW = "1341478987000";
    /// A notification of the app's own, which the log hears too.
    static constexpr auto RESUME = "resume";

    /// The settings that go with BASE.
    static platform::Settings defaultSettings();
    /// Loads the kit's configuration from the XML of its entries.
    void configure(const QString& entries);

    explicit CalculatorApp(const QString& configuration = {},
                           const platform::Settings& settings = defaultSettings(),
                           TestDevices::Reach reach = TestDevices::Reach::Nowhere);
    ~CalculatorApp();

    SampleProxy& calculator() const { return facade.proxy<SampleProxy>(); }
    kit::UserProxy& user() const { return facade.proxy<kit::UserProxy>(); }
    int busyLevel() const { return platform::runtime().busyCursor().level(); }

    /// The notifications since the last call: each one's name and, where its body is a text or a
    /// truth value, ": " and that body.
    QStringList takeHeard();
    /// The latest HTTP request as its method and address, with BASE left out.
    QString lastRequest() const;

    /// Makes the platform a mobile one.
    void becomeMobile();
    /// Initialises the bridge on a twin of the web view, whose page the test plays.
    void openPage();
    /// The latest message to that page.
    QJsonObject lastPageCall() const;
    void sendFromPage(const QString& method, const QJsonArray& arguments);

    TestDevices devices;
    const std::shared_ptr<FakeWebStage> stage = std::make_shared<FakeWebStage>();
    kit::CalculatorFacade facade;
    NotificationLog& log;
};

} // namespace support

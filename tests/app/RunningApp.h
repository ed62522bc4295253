#pragma once

#include "app/controller/shell/StartupCommands.h"
#include "app/shell/ApplicationFacade.h"
#include "app/shell/OstrelVelder.h"
#include "platform/ui/Stage.h"
#include "tests/support/Driver.h"
#include "tests/support/NotificationLog.h"

#include <QTest>

/// The app, started on the twins of the support::TestDevices that the test has prepared. Unlike a
/// journey, it lets the test play the push service and the web services step by step.
struct RunningApp {
    /// The log hears the named notifications from before the start-up on.
    explicit RunningApp(support::ManualClock& clock, const QStringList& logged = {})
        : driver(stage.window(), clock)
        , log(support::NotificationLog::attach(*facade, logged))
    {
        stage.show(application);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window()));
        driver.settle();
    }

    template <typename Body = QVariant>
    void send(const QString& name, const Body& body = {}, const QString& type = {})
    {
        facade->sendNotification(name, body, type);
        driver.settle();
    }

    platform::Stage stage{support::Driver::PORTRAIT};
    support::Driver driver;
    app::OstrelVelder application{stage};
    const std::shared_ptr<app::ApplicationFacade> facade =
        app::ApplicationFacade::getInstance(platform::commandClass<app::StartupCommand>());
    support::NotificationLog& log;
};

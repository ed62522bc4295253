// The app as its own main makes it, on the real devices, with a probe at its window.

#include "Measures.h"
#include "Probe.h"
#include "app/base/constants/Actions.h"
#include "app/base/utils/LaunchOptions.h"
#include "app/controller/shell/StartupCommands.h"
#include "app/model/MessageProxy.h"
#include "app/shell/ApplicationFacade.h"
#include "app/shell/OstrelVelder.h"
#include "platform/device/Runtime.h"
#include "platform/mvc/StateMachine.h"
#include "platform/ui/Stage.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <iostream>

using namespace std::chrono_literals;
using namespace bench;

namespace {

constexpr auto NEWEST = "The newest message";
constexpr auto SLIDE_TIME = 600ms;

std::shared_ptr<app::ApplicationFacade> facade()
{
    return app::ApplicationFacade::getInstance(platform::commandClass<app::StartupCommand>());
}

/// As a reply of the notification service would bring them.
QJsonArray entries(int count, const QString& idPrefix, const QDateTime& newest)
{
    const QString content =
        QString("<b>Open enrollment</b> is here. Review your plans. ").repeated(8);
    QJsonArray list;
    // Entries are ten minutes apart: the one of age 3 is dated 1,800 seconds before the newest.
    // Only the first entry of a list without a prefix is titled NEWEST, and its id is "0".
    for (int age = 0; age < count; ++age) {
        list.append(QJsonObject{
            {"id", idPrefix + QString::number(age)},
            {"title", age == 0 && idPrefix.isEmpty() ? NEWEST : QString("Message %1").arg(age)},
            {"content", content},
            {"date", newest.addSecs(-age * 600).toString("yyyy-MM-dd HH:mm:ss.zzz")}});
    }
    return list;
}

/// Leaves an inbox of that size, and the selections that the first fetch brings.
void seed(Probe& probe, int count)
{
    probe.run(1s);
    const QDateTime tomorrow = QDateTime::currentDateTimeUtc().addDays(1);
    facade()->proxy<app::MessageProxy>().addMessages(entries(count, {}, tomorrow));
}

void mergeAndOpen(Probe& probe, int count)
{
    probe.run(1s);
    // Built before either clock starts, so no measure includes it. The prefix and the dates keep
    // these entries apart from the seeded ones, which start from tomorrow and, for 10,000, reach
    // back about 69 days.
    const QJsonArray reply = entries(count, "older", QDate(2020, 1, 1).startOfDay(Qt::UTC));

    // Not by a tap, which a row answers after a fixed pause.
    const double opening = now();
    // The id "0" is that of the newest seeded message.
    facade()->sendNotification(app::ApplicationFacade::UPDATE_MESSAGE,
                               kit::NameValuePairVO(app::ApplicationFacade::MESSAGEID_CHANGE, "0"));
    probe.awaitFrame();
    report("open", now() - opening);
    probe.run(SLIDE_TIME);
    probe.tap("Back");
    probe.run(SLIDE_TIME);

    const double start = now();
    facade()->proxy<app::MessageProxy>().addMessages(reply);
    report("merge", now() - start);
}

void visitEveryScreen(Probe& probe)
{
    // The order is a path: each button has to be visible on the screen that the tap before it
    // left, or tap() throws.
    for (const char* button :
         {NEWEST, "Use Ostrel Velder", "Compare Urgent Care vs. ER", "Benefit Providers",
          "Retirement Benefits", "Help", "How do I register?", "Information", "Ok", "Home"}) {
        probe.tap(button);
        probe.run(SLIDE_TIME + 200ms);
    }
}

void changeScreens(Probe& probe, int count)
{
    const QStringList actions{app::Actions::GOTO_OSTREL_VELDER,
                              app::Actions::GOTO_BENEFIT_PROVIDERS, app::Actions::GOTO_HELP,
                              app::Actions::GOTO_HOME};
    // Waits for one frame only, so a change does not wait for the slide before it to end. With
    // 1,000 changes the last index is 999 % 4 = 3, which leads home.
    for (int change = 0; change < count; ++change) {
        facade()->sendNotification(platform::StateMachine::ACTION, {},
                                   actions[change % actions.size()]);
        probe.awaitFrame();
    }
    probe.run(SLIDE_TIME);
}

void measureMemory(Probe& probe)
{
    probe.run(1s);
    visitEveryScreen(probe);
    // The peak never falls, so it has to be read before the further changes. The second reading
    // then shows by how much they raised it.
    report("memory", peakMemory());
    changeScreens(probe, 1000);
    report("laterMemory", peakMemory());
}

void measureFrames(Probe& probe)
{
    probe.run(2s);
    // Drops the frames of the start, so that the count covers just the next two seconds.
    probe.takeFrameTimes();
    probe.run(2s);
    report("framesAtRest", double(probe.takeFrameTimes().size()));

    const auto reportFrames = [&probe](std::chrono::milliseconds duration) {
        probe.run(duration);
        for (const double time : probe.takeFrameTimes())
            report("frame", time);
    };
    for (int round = 0; round < 4; ++round) {
        for (const char* tab : {"Use Ostrel Velder", "Benefit Providers", "Help", "Home"}) {
            report("tab", probe.tap(tab));
            // Drops the frames up to the one that tap() waited for, whose delay is already
            // reported as "tab".
            probe.takeFrameTimes();
            reportFrames(SLIDE_TIME);
        }
        probe.flick({300, 800}, -400);
        reportFrames(1500ms);
    }
}

void play(Probe& probe, const QString& scenario)
{
    // The scenario "inbox 1000" gives the name "inbox" and the count 1000. A name without a branch
    // below, such as "start", reports the start alone.
    const QString name = scenario.section(' ', 0, 0);
    const int count = scenario.section(' ', 1).toInt();
    // Seeding has to come before the wait, because the message that awaitButton() looks for is not
    // there until seed() adds it.
    if (name == "seed") {
        seed(probe, count);
        return;
    }

    probe.awaitButton(NEWEST);
    report("start", sinceProcessStart());
    if (name == "inbox")
        mergeAndOpen(probe, count);
    else if (name == "memory")
        measureMemory(probe);
    else if (name == "frames")
        measureFrames(probe);
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication process(argc, argv);
    try {
        const auto options = app::LaunchOptions::parse(QGuiApplication::arguments());
        platform::Runtime runtime(
            platform::Devices::real(options.settings, options.storageDirectory));
        platform::Stage stage(options.windowSize);
        app::OstrelVelder application(stage);
        // Made before show(), so that it sees the first frame too. Being declared last, it is
        // destroyed before the window that it refers to.
        Probe probe(stage.window());
        stage.show(application);
        // No exec() follows: the event loops in the probe's waits keep the app going, and the
        // process ends when the scenario is played.
        play(probe, qEnvironmentVariable(SCENARIO_VARIABLE));
        return EXIT_SUCCESS;
    } catch (const platform::Error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

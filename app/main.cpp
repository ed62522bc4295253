/*
 * Reads the launch options, builds the runtime, the stage and the application in that order, and
 * runs the event loop.
 */
#include "app/base/utils/LaunchOptions.h"
#include "app/shell/OstrelVelder.h"
#include "platform/core/Error.h"
#include "platform/device/Runtime.h"
#include "platform/ui/Stage.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // Comes before the parsing, because QGuiApplication::arguments() needs an application object.
    const QGuiApplication process(argc, argv);
    QGuiApplication::setDesktopFileName("ostrel-velder");

    try {
        const auto options = app::LaunchOptions::parse(QGuiApplication::arguments());
        platform::Runtime runtime(
            platform::Devices::real(options.settings, options.storageDirectory));
        platform::Stage stage(options.windowSize);
        app::OstrelVelder application(stage);
        stage.show(application);
        // The three objects above live until the loop ends, and are then destroyed in reverse
        // order, the runtime last.
        return QGuiApplication::exec();
    } catch (const platform::Error& error) {
        // A platform::Error thrown while any of them is built ends here too, with the same exit
        // status.
        std::cerr << error.what() << '\n';
        return app::LaunchOptions::EXIT_BAD_SETUP;
    }
}

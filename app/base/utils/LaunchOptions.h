#pragma once

#include "platform/device/Settings.h"

#include <QSize>
#include <QStringList>

namespace app {

/// What the command line and the settings file say about this start.
struct LaunchOptions {
    static constexpr QSize DESIGN_SIZE{600, 960};
    /// The exit status of a start that ended on a wrong option or setting.
    static constexpr int EXIT_BAD_SETUP = 2;

    /// `arguments` begin with the program's name. Throws a platform::Error that says what to fix.
    /// For --help it prints the usage and ends the process.
    static LaunchOptions parse(const QStringList& arguments);

    platform::Settings settings;
    QString storageDirectory;
    QSize windowSize;
};

} // namespace app

#pragma once

#include "tools/standin/SampleEmployees.h"
#include "tools/standin/StandIn.h"

#include <QTemporaryDir>

namespace support {

/// A started stand-in with a state directory and a port of its own. To reach it:
///
///     RunningStandIn standIn;
///     TestDevices devices(platform::Settings(standIn.settings()), TestDevices::Reach::Loopback);
///     standIn.setClock([clock = devices.clock] { return clock->now(); });
class RunningStandIn final : private QTemporaryDir, public tools::StandIn {
public:
    RunningStandIn()
        : StandIn(path())
    {
        start();
    }

    QString stateDirectory() const { return path(); }
};

} // namespace support

#pragma once

#include "platform/mvc/Command.h"

namespace app {

struct ServiceErrorVO;

/// Turns a web service's fault into a warning. Only developers and the test employee get to see
/// the fault's detail.
class ServiceFailedCommand final : public platform::Command {
public:
    void execute(const platform::Notification& notification) override;

private:
    QString warningFor(const ServiceErrorVO& error) const;
};

} // namespace app

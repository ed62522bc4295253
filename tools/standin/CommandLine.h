#pragma once

#include <QStringList>

namespace tools {

/// Does what the arguments of `ostrel-standin` ask for, and gives the exit status.
int runCommandLine(const QStringList& arguments);

} // namespace tools

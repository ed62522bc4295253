/*
 * Sets up the Qt application whose event loop and path runCommandLine() uses.
 */
#include "tools/standin/CommandLine.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    return tools::runCommandLine(application.arguments());
}

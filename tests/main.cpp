/*
 * Prepares the environment before the QGuiApplication is constructed, because Qt reads environment
 * variables at that point, and then runs the tests.
 */
#include "tests/support/TestRegistry.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    support::prepareEnvironment();
    const QGuiApplication application(argc, argv);
    return support::runTests(application.arguments());
}

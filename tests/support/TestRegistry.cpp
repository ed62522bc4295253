/*
 * Gathers test classes through static initialisers, then makes and runs the one named or all of
 * them.
 */
#include "tests/support/TestRegistry.h"

#include <QTemporaryDir>

#include <map>

namespace support {

namespace {

std::map<QString, TestFactory>& registry()
{
    // Built at the first call, so registration works in whatever order the static initialisers of
    // the test files run.
    static std::map<QString, TestFactory> tests;
    return tests;
}

} // namespace

bool registerTest(const QString& name, TestFactory factory)
{
    // False if the name is taken, in which case the earlier factory stays.
    return registry().emplace(name, std::move(factory)).second;
}

void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so that the directory lasts until the program ends.
    static const QTemporaryDir qmlCache;
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(qmlCache.path()));
}

int runTests(QStringList arguments)
{
    if (arguments.size() > 1 && !arguments[1].startsWith('-')) {
        // Takes the class name out, so that Qt Test gets only its own arguments.
        const auto test = registry().find(arguments.takeAt(1));
        if (test == registry().end()) {
            qCritical("No test class has that name.");
            return EXIT_FAILURE;
        }
        return QTest::qExec(test->second().get(), arguments) ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    int failures = 0;
    for (const auto& [name, factory] : registry())
        failures += QTest::qExec(factory().get(), arguments);
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace support

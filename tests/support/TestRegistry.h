#pragma once

#include <QTest>

#include <functional>
#include <memory>

namespace support {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

bool registerTest(const QString& name, TestFactory factory);

/// Makes tests independent of the desktop that they run on. Call it before the application exists.
void prepareEnvironment();

/// Runs the class that the first argument names, or else all. The rest are Qt Test's arguments.
int runTests(QStringList arguments);

} // namespace support

/// Stands at the end of a test's file, where a program of one class would have QTEST_MAIN.
#define OSTREL_TEST(Class)                                                                         \
    [[maybe_unused]] static const bool isRegistered##Class =                                       \
        support::registerTest(#Class, [] { return std::make_unique<Class>(); });

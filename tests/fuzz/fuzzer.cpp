// libFuzzer's entry points. OSTREL_FUZZ_TARGET names the target; scripts/fuzz runs them all.

#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestRegistry.h"

#include <QGuiApplication>

#include <iostream>

namespace {

support::FuzzTarget target = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Which scripts the installed fonts can shape is not ours to answer for.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains("OpenType support missing"))
        return;
    std::cerr << message.toStdString() << '\n';
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    target = support::fuzzTargets().value(qEnvironmentVariable("OSTREL_FUZZ_TARGET"));
    if (!target) {
        qCritical() << "Set OSTREL_FUZZ_TARGET to one of" << support::fuzzTargets().keys();
        std::exit(EXIT_FAILURE);
    }

    support::prepareEnvironment();
    // It is never destroyed, since libFuzzer ends the process from within its own main().
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler(failOnWarning);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    target(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

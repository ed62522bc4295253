#pragma once

#include <QFile>
#include <QList>

#include <algorithm>
#include <chrono>
#include <cstdio>

/// What the measured programs and the one that runs them agree on. A measured program prints one
/// line for each sample: the measure's name and its value.
namespace bench {

/// Holds the moment, as by now(), at which the process was started.
constexpr auto START_VARIABLE = "OSTREL_BENCH_START";
/// Holds what the app is to do.
constexpr auto SCENARIO_VARIABLE = "OSTREL_BENCH_SCENARIO";

/// Milliseconds on a clock that all processes share.
inline double now()
{
    const auto time = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(time).count();
}

inline double sinceProcessStart()
{
    return now() - qgetenv(START_VARIABLE).toDouble();
}

/// The most memory that the process has held so far, in MiB.
inline double peakMemory()
{
    QFile status("/proc/self/status");
    const QString text = status.open(QFile::ReadOnly) ? status.readAll() : "";
    return text.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

inline void report(const char* measure, double value)
{
    std::printf("%s %s\n", measure, QByteArray::number(value, 'f').constData());
}

inline double quantile(QList<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.value(qsizetype(share * double(samples.size() - 1) + 0.5), qQNaN());
}

} // namespace bench

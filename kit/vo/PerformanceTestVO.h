#pragma once

#include <QDateTime>
#include <QString>

namespace kit {

/// One running measurement of a view.
struct PerformanceTestVO {
    explicit PerformanceTestVO(QString testingOf, QDateTime startTime = {}, QDateTime endTime = {})
        : performanceTestStartTime(std::move(startTime))
        , performanceTestEndTime(std::move(endTime))
        , performanceTestingOf(std::move(testingOf))
    {
    }

    QDateTime performanceTestStartTime;
    QDateTime performanceTestEndTime;
    QString performanceTestingOf; ///< What is measured, and later the finished trace text.
};

} // namespace kit

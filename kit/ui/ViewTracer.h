#pragma once

#include <QString>

#include <memory>

class QObject;

namespace kit {

struct PerformanceTestVO;

/// Times the steps of a view's life, and raises a PerformanceTestEvent on the view for each. It
/// does so only if the application's property "doPerformanceTest" is true when the view is made.
class ViewTracer {
public:
    explicit ViewTracer(QObject* view);

    bool isOn() const { return m_record != nullptr; }
    /// Every duration runs from here, or else from the view's construction.
    void restart();

    /// `type` is that of the step's event.
    void traceStep(const QString& type);
    void tracePartAdded(const QString& partName);
    void traceReady();

private:
    QString viewName() const;
    /// Ends the record's measurement, and gives its milliseconds.
    QString elapsed();
    void raise(const QString& type, const QString& text);

    QObject* m_view;
    std::shared_ptr<PerformanceTestVO> m_record;
    int m_partCount = 0;
};

} // namespace kit

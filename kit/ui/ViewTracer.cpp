/*
 * Reports, as events on the view, how many milliseconds have passed since a common start. One
 * record, made in the constructor or not at all, holds both times and the text, and its presence
 * is the on switch. The public methods test it first, because elapsed() and raise() use it
 * unchecked.
 */
#include "kit/ui/ViewTracer.h"

#include "kit/event/PerformanceTestEvent.h"
#include "platform/device/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Application.h"
#include "platform/ui/Stage.h"

using namespace platform;

namespace kit {

namespace {

using Trace = PerformanceTestEvent;

constexpr auto NAMELESS_VIEW = "ValueChangingDynamicView";

} // namespace

ViewTracer::ViewTracer(QObject* view)
    : m_view(view)
{
    const Application* application = stage().application();
    if (application && application->property("doPerformanceTest") == true)
        m_record = std::make_shared<PerformanceTestVO>(NAMELESS_VIEW, runtime().clock().now());
}

void ViewTracer::restart()
{
    if (isOn())
        m_record->performanceTestStartTime = runtime().clock().now();
}

void ViewTracer::traceStep(const QString& type)
{
    if (!isOn())
        return;

    // A type without an entry here is still raised, with an empty word in its text.
    static const QHash<QString, QString> words{
        {Trace::TRACE_VIEW_PREINITIALISE, "PREINITIALISE"},
        {Trace::TRACE_VIEW_INITIALISE, "INITIALISE"},
        {Trace::TRACE_VIEW_CREATION_COMPLETE, "CREATION_COMPLETE"},
        {Trace::TRACE_VIEW_UPDATEDISPLAYLIST, "UPDATEDISPLAYLIST"},
        {Trace::TRACE_VIEW_MEASURE, "MEASURE"},
        {Trace::TRACE_VIEW_ATTACHSKIN, "ATTACHSKIN"},
        {Trace::TRACE_VIEW_DETACHSKIN, "DETACHSKIN"},
        {Trace::TRACE_VIEW_COMMITPROPERTIES, "commitProperties"},
        {Trace::TRACE_VIEW_UPDATE_DISPLAYSTATICCONTENT, "updateDisplayStaticContent"},
    };
    raise(type, QString("\n%1 %2 ( Duration ) : %3").arg(viewName(), words[type], elapsed()));
}

void ViewTracer::tracePartAdded(const QString& partName)
{
    if (!isOn())
        return;
    // The count goes up with each addition and never down, so a part that is removed and added
    // again counts twice.
    raise(Trace::TRACE_VIEW_PARTADDED,
          QString("\n%1 %2 PARTADDED ( Duration ) : %3\n%1 @@@@@@@@@@  skinParts total: %4")
              .arg(viewName(), partName, elapsed(), QString::number(++m_partCount)));
}

void ViewTracer::traceReady()
{
    if (!isOn())
        return;
    const QString rule(46, '@');
    raise(Trace::TRACE_VIEW_UPDATE_COMPLETE_AND_READY,
          QString("\n\n%1\n%2 UPDATE_COMPLETE_AND_READY ( Total creation time ) :%3\n%1\n")
              .arg(rule, viewName(), elapsed()));
}

QString ViewTracer::viewName() const
{
    // Looked up at each report, since the object name may be set after the tracer is made.
    return m_view->objectName().isEmpty() ? NAMELESS_VIEW : m_view->objectName();
}

QString ViewTracer::elapsed()
{
    // The start stays where it is, so durations add up: steps that end 40 and 65 ms after it
    // report 40 and 65, not 40 and 25.
    m_record->performanceTestEndTime = runtime().clock().now();
    return QString::number(
        m_record->performanceTestStartTime.msecsTo(m_record->performanceTestEndTime));
}

void ViewTracer::raise(const QString& type, const QString& text)
{
    m_record->performanceTestingOf = text;
    dispatchEvent(m_view, PerformanceTestEvent(type, true, false, m_record));
}

} // namespace kit

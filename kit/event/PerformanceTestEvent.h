/*
 * Names the steps of a view's life as event types and carries a timing record for one of them. The
 * record is held by shared pointer, so an event, its clones and a sender that keeps its own
 * pointer all see the same one.
 */
#pragma once

#include "kit/vo/PerformanceTestVO.h"
#include "platform/event/Event.h"

namespace kit {

/// Reports the timing of one step in a view's life.
class PerformanceTestEvent : public platform::Event {
public:
    static constexpr auto TRACE_VIEW_UPDATE_COMPLETE_AND_READY = "viewUpdateCompleteAndReady";
    static constexpr auto TRACE_VIEW_CREATION_COMPLETE = "traceViewCreationComplete";
    static constexpr auto TRACE_VIEW_PREINITIALISE = "traceViewPreInitialise";
    static constexpr auto TRACE_VIEW_INITIALISE = "traceViewInitialise";
    static constexpr auto TRACE_VIEW_UPDATEDISPLAYLIST = "traceViewUpdateDisplayList";
    static constexpr auto TRACE_VIEW_PARTADDED = "traceViewPartAdded";
    static constexpr auto TRACE_VIEW_MEASURE = "traceViewMeasure";
    static constexpr auto TRACE_VIEW_ATTACHSKIN = "traceViewAttachSkin";
    static constexpr auto TRACE_VIEW_DETACHSKIN = "traceViewDetachSkin";
    static constexpr auto TRACE_VIEW_UPDATE_DISPLAYSTATICCONTENT =
        "traceViewUpdateDisplayStaticContent";
    static constexpr auto TRACE_VIEW_COMMITPROPERTIES = "traceViewCommitProperties";

    explicit PerformanceTestEvent(QString type, bool bubbles = false, bool cancelable = false,
                                  std::shared_ptr<PerformanceTestVO> record = {})
        : Event(std::move(type), bubbles, cancelable)
        , performanceTestVO(std::move(record))
    {
    }

    // Copies the pointer, not the record: a change made through the clone's record shows in the
    // original event too.
    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<PerformanceTestEvent>(type(), bubbles(), cancelable(),
                                                      performanceTestVO);
    }

    // Null when the event was made without a record, so test it before use.
    std::shared_ptr<PerformanceTestVO> performanceTestVO;
};

} // namespace kit

/*
 * Carries the type, message text and byte count of a load from sender to listener, and clone()
 * rebuilds an equal event from those three.
 */
#pragma once

#include "platform/event/Event.h"

namespace kit {

/// Reports how the reading of a file goes.
class LoadEvent : public platform::Event {
public:
    static constexpr auto PROGRESS = "progress";
    static constexpr auto COMPLETE = "complete";
    static constexpr auto IO_ERROR = "ioError";
    static constexpr auto SECURITY_ERROR = "securityError";

    // Bubbling and cancelling are not offered here, so the base's defaults apply.
    explicit LoadEvent(QString type, QString text = {}, qint64 bytesLoaded = 0)
        : Event(std::move(type))
        , text(std::move(text))
        , bytesLoaded(bytesLoaded)
    {
    }

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<LoadEvent>(type(), text, bytesLoaded);
    }

    QString text; ///< What went wrong.
    qint64 bytesLoaded;
};

} // namespace kit

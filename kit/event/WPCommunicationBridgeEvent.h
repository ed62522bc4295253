#pragma once

#include "platform/event/Event.h"

#include <QJsonValue>

namespace kit {

/// The page behind the web-view bridge reports that it is ready.
class WPCommunicationBridgeEvent : public platform::Event {
public:
    static constexpr auto ON_GET_SNAPSHOT = "ON_GET_SNAPSHOT";
    static constexpr auto DOM_LOADED = "DOM_LOADED";
    static constexpr auto DEVICE_READY = "DEVICE_READY";

    explicit WPCommunicationBridgeEvent(QString type, QJsonValue domLoadedData = {},
                                        bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , domLoadedData(std::move(domLoadedData))
    {
    }

    QJsonValue domLoadedData;
};

} // namespace kit

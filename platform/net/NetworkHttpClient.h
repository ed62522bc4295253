#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <memory>

namespace platform {

class Clock;
class Network;

/// Sends requests over the network.
class NetworkHttpClient final : public HttpClient {
public:
    /// A request that is silent for this long is a broken connection.
    static constexpr std::chrono::seconds SILENCE_LIMIT{30};
    /// So is a reply that has no end.
    static constexpr qint64 BODY_LIMIT = 64 * 1024 * 1024;

    NetworkHttpClient(std::shared_ptr<Network> network, std::shared_ptr<Clock> clock);

    void send(const HttpRequest& request, QObject* owner, ResultHandler onResult,
              FaultHandler onFault) override;

private:
    std::shared_ptr<Network> m_network;
    std::shared_ptr<Clock> m_clock;
};

} // namespace platform

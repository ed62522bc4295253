#pragma once

namespace support {

class CalculatorApp;
class CalculatorServer;

/// Initialises the app from the server, logs in, saves, retrieves and deletes profiles, and logs
/// out. It checks each step, and is the same over HTTP and over the web-view bridge.
void walkAccountRoad(CalculatorApp& app, CalculatorServer& server);

} // namespace support

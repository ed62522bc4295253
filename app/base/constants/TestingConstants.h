/*
 * Gives each test action and the trace notification one shared text, so that the code that sends
 * it and the code that compares it can use the same constant.
 */
#pragma once

namespace app {

/// The developer's test actions, and the notification that carries a trace text.
struct TestingConstants {
    static constexpr auto TEST = "Test";
    static constexpr auto POPUP_NOTIFS = "Popup Notifs";
    static constexpr auto RESET_RETIREMENT_OPTION = "Reset Retirement Option -1";
    // Two spaces stand before the -1 here, but one in the text above. A copy typed by hand with a
    // single space would not be equal, so refer to the constant.
    static constexpr auto RESET_MARKET = "Reset Market  -1";
    static constexpr auto SELECT_MARKET_CALIFORNIA_SAN_JOSE = "select California--San Jose";
    static constexpr auto SELECT_MARKET_CALIFORNIA_RIVERSIDE = "select California--Riverside";
    static constexpr auto NEW_MESSAGE_POPUP_TEST = "New Message Popup Test";
    static constexpr auto REFRESH_MESSAGES_LIST = "Refresh Messages List";
    static constexpr auto INCREMENT_BADGE_COUNT = "Increment Badge Count";
    static constexpr auto DECREMENT_BADGE_COUNT = "Decrement Badge Count";
    static constexpr auto RESET_BADGE_COUNT = "Reset Badge Count";
    static constexpr auto GET_APNS_INFO = "Get APNS Info";
    static constexpr auto GET_REGS_INFO = "Get Regs Info";
    static constexpr auto RESET_TEST_CONSOLE = "Reset test console";
    static constexpr auto TRACE = "traceTextToTestOutputControl";
};

} // namespace app

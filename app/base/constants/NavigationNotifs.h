#pragma once

namespace app {

/// The notifications of the navigation model and of the state machine's states.
struct NavigationNotifs {
    static constexpr auto UPDATE = "/navigation/update";
    static constexpr auto UPDATED = "/navigation/updated";
    static constexpr auto ENTERING = "/navigation/state/entering";
    static constexpr auto EXITING = "/navigation/state/exiting";
    static constexpr auto CHANGED = "/navigation/state/changed";
};

} // namespace app

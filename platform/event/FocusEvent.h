#pragma once

namespace platform {

/// The events raised on the application when its window gains and loses the user's attention.
struct FocusEvent {
    static constexpr auto FOCUS_IN = "focusIn";
    static constexpr auto FOCUS_OUT = "focusOut";
};

} // namespace platform

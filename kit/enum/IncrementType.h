#pragma once

namespace kit {

/// The two increments of a slider, as the names of the properties that hold them.
struct IncrementType {
    static constexpr auto MAJOR = "stepSize";
    static constexpr auto MINOR = "snapInterval";
};

} // namespace kit

#pragma once

namespace kit {

/// The kinds of value formatting.
struct FormatType {
    static constexpr auto CURRENCY = "currency";
    static constexpr auto PERCENTAGE = "percentage";
    static constexpr auto TERM = "term";
    static constexpr auto NUMERIC = "numeric";
    static constexpr auto NONE = "none";
};

} // namespace kit

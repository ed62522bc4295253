#pragma once

namespace kit {

/// The two kinds of a calculator record's properties: what the user puts in, and what comes out.
struct PropertyType {
    static constexpr auto USER = "User";
    static constexpr auto RESULT = "Result";
};

} // namespace kit

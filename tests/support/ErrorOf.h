#pragma once

#include "platform/core/Error.h"

namespace support {

/// The sentence that `work` throws; empty if it throws none.
inline QString errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const platform::Error& error) {
        return error.message();
    }
    return {};
}

} // namespace support

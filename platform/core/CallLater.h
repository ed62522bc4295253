#pragma once

#include <functional>

class QObject;

namespace platform {

/// Runs `work` once the current event is handled, in the order asked for. The call dies with its
/// owner, and does not wait for the window to be drawn. Without an owner, nothing runs.
void callLater(QObject* owner, std::function<void()> work);

} // namespace platform

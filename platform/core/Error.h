#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace platform {

/// A wrong set-up or a failed operation, with a sentence that says what to fix.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);

    QString message() const;
};

/// Runs `work` and logs what it throws. No exception may cross Qt's event loop or the QML engine,
/// so every entry point from either goes through here.
void guarded(const std::function<void()>& work) noexcept;

} // namespace platform

#pragma once

#include <QString>

namespace kit {

/// The body of Notifications::LOGIN.
struct LoginVO {
    QString userName{};
    QString password{};
    /// A notification to send after a successful login.
    QString returnNotif{};
};

} // namespace kit

#pragma once

#include <QDateTime>

#include <optional>

namespace kit {

/// The body of Notifications::REGISTER.
struct RegisterVO {
    QString userName{};
    QString password{};
    QString email{};
    std::optional<QDateTime> dob{};
    std::optional<QString> gender{};
    bool newsletter = false;
    /// A notification to send after a successful registration.
    QString returnNotif{};
};

} // namespace kit

#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace kit {

/// Describes one signed request. `params`, `headers`, `withCredential` and `resultFormat` are only
/// carried for the caller.
struct HTTPConfig {
    /// The content type of a calculate request, and the one that every signature covers.
    static constexpr auto JSON_CONTENT_TYPE = "application/json;charset=UTF-8";

    QString method{};
    QString url{};
    QVariantMap params{};
    /// The body: a text or bytes as they stand, anything else as JSON.
    QVariant data{};
    QVariantMap headers{};
    bool withCredential = false;
    /// The request's own content type.
    QString responseType{};
    /// The moment to sign, where that is not the moment of sending.
    std::optional<QDateTime> requestDate{};
    QString resultFormat{};
};

} // namespace kit

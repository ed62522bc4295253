#pragma once

#include <QString>

namespace app {

/// The keyed hash that signs a request to either web service: HMAC-SHA256 of the text under the
/// active environment's shared key, in upper-case hexadecimal.
QString securityKeyFor(const QString& signedText);

} // namespace app

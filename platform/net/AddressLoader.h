#pragma once

#include "platform/net/HttpClient.h"

namespace platform {

using ContentHandler = std::function<void(const QByteArray&)>;

/// Reads all that is at an address: a web address, a file, or a resource (":/a.xml"). A relative
/// path starts at the program's own folder. A missing file or a status that is no success is a
/// connection fault. Exactly one of the handlers runs later, unless `owner` is destroyed first.
void loadAddress(const QString& address, QObject* owner, ContentHandler onLoaded,
                 HttpClient::FaultHandler onFault);

} // namespace platform

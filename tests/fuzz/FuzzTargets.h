#pragma once

#include <QByteArray>
#include <QMap>

namespace support {

/// Hands any bytes to code that reads outside input, and throws if that code breaks a promise.
using FuzzTarget = void (*)(const QByteArray& input);

/// By name. Each has its seeds, and what the fuzzer once found, in the fixture folder of that name.
const QMap<QString, FuzzTarget>& fuzzTargets();

} // namespace support

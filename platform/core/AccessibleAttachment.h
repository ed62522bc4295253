#pragma once

class QObject;

namespace platform {

/// The `Accessible` attachment of an item of Qt Quick, whose class is not public: null if it has
/// none. Its properties are those of `Accessible` in QML.
QObject* accessibleAttachment(const QObject* item);

} // namespace platform

#pragma once

#include "tools/standin/Employee.h"

#include <QMap>

namespace tools {

struct Device {
    QString employeeId;
    QList<Message> messages;
};

/// What the stand-in remembers between runs, in the file "state.json" of its directory.
/// Each function throws a std::runtime_error that says what to fix.
struct State {
    static State load(const QString& directory);
    /// At the first run, makes the directory and a random shared key.
    static State loadOrCreate(const QString& directory);
    void save(const QString& directory) const;

    QString sharedKey;
    quint16 port = 0;
    int lastSerial = 0; ///< Numbers the messages that were sent, and their push events.
    QMap<QString, Device> devices; ///< By registration id.
};

/// Replaces a file whole, for its owner alone. Throws a std::runtime_error if it cannot.
void writePrivateFile(const QString& path, const QByteArray& content);

} // namespace tools

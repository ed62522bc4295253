#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace kit {

/// Standard Base64, with a lenient decoder.
struct Base64 {
    /// Encodes the text's UTF-8 bytes.
    static QString encodeString(const QString& text);
    static QString encode(const QByteArray& bytes);
    /// Skips what is not of the alphabet, and ends at the first pad that completes a group.
    static QByteArray decode(QStringView text);

    /// The alphabet, in order.
    static std::array<char, 64> InitEncoreChar();
    /// Each byte's place in the alphabet, or -1.
    static std::array<int, 256> InitDecodeChar();
};

} // namespace kit

#include "kit/helper/Base64.h"

#include <algorithm>

namespace kit {

QString Base64::encodeString(const QString& text)
{
    return encode(text.toUtf8());
}

QString Base64::encode(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Base64::decode(QStringView text)
{
    static const auto places = InitDecodeChar();

    // Qt's decoder would read on past a pad.
    QByteArray digits;
    for (const QChar character : text) {
        if (character == '=' && digits.size() % 4 >= 2)
            break;
        if (character.unicode() < places.size() && places[character.unicode()] >= 0)
            digits.append(character.toLatin1());
    }
    return QByteArray::fromBase64(digits);
}

std::array<char, 64> Base64::InitEncoreChar()
{
    std::array<char, 64> alphabet{};
    std::copy_n("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", alphabet.size(),
                alphabet.begin());
    return alphabet;
}

std::array<int, 256> Base64::InitDecodeChar()
{
    std::array<int, 256> places{};
    places.fill(-1);
    int place = 0;
    for (const char digit : InitEncoreChar())
        places[uchar(digit)] = place++;
    return places;
}

} // namespace kit

#pragma once

#include <QStringList>

namespace platform {
class ResourceManager;
}

namespace kit {

/// Operations on texts. Where there is no answer, they give a null text.
struct StringUtil {
    static constexpr auto FRONT_APPEND = "frontAppend";
    static constexpr auto END_APPEND = "endAppend";

    /// Letters and digits.
    static QString generateRandomString(int length = 15);

    /// Keeps the characters that match `allowed`, the inside of a character class such as "0-9.".
    /// An empty or malformed class keeps all.
    static QString formatString(const QString& text, const QString& allowed);
    static QString capitalizeFirstCharacter(const QString& text);

    /// Adds two spaces, about as wide as a digit, for each character that is missing to `width`.
    static QString appendSpaceToText(const QString& text, qsizetype width,
                                     const QString& side = FRONT_APPEND);
    static QString formatTextAsLongestText(const QString& text, const QStringList& texts,
                                           const QString& side = FRONT_APPEND);

    /// The name, or else what to call the user (person 0) or the partner (person 1).
    static QString nameReference(int person, const QString& name, bool capital = true);
    /// The possessive of the same.
    static QString appendSToEnd(int person, const QString& name);

    /// The word in the plural for a count above 1, and else in the singular.
    static QString checkIfWorthAppendingS(const QString& word, double count);
    static QString setSingularity(const QString& word, bool singular);

    static bool isAlphaNumeric(const QString& text);
    static int countStringOccurence(const QString& text, QChar character);
    /// Replaces the first occurrence of `pattern`, which is matched literally.
    static QString doStringReplaceByPattern(QString text, const QString& pattern,
                                            const QString& replacement);

    /// The text of `key`, with the text of another key in place of the first `token`.
    static QString getResourceStringByFlag(const platform::ResourceManager& resources,
                                           const QString& bundle, const QString& key,
                                           const QString& token, const QString& keyIfTrue,
                                           const QString& keyIfFalse, bool flag);
    static QString getResourceStringReplacingToken(const platform::ResourceManager& resources,
                                                   const QString& bundle, const QString& key,
                                                   const QString& token,
                                                   const QString& replacementKey);
};

} // namespace kit

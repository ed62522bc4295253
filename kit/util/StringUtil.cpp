#include "kit/util/StringUtil.h"

#include "platform/text/ResourceManager.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace kit {

namespace {

constexpr int USER = 0;
constexpr int PARTNER = 1;

bool endsInS(const QString& word)
{
    return word.endsWith('s') || word.endsWith('S');
}

} // namespace

QString StringUtil::generateRandomString(int length)
{
    constexpr QStringView ALPHABET =
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    while (text.size() < length)
        text += ALPHABET[QRandomGenerator::global()->bounded(ALPHABET.size())];
    return text;
}

QString StringUtil::formatString(const QString& text, const QString& allowed)
{
    const QRegularExpression character('[' + allowed + ']');
    if (allowed.isEmpty() || !character.isValid())
        return text;

    QString kept = "";
    for (const QRegularExpressionMatch& match : character.globalMatch(text))
        kept += match.capturedView();
    return kept;
}

QString StringUtil::capitalizeFirstCharacter(const QString& text)
{
    const int width = !text.isEmpty() && text.front().isHighSurrogate() ? 2 : 1;
    return QLocale().toUpper(text.left(width)) + text.mid(width);
}

QString StringUtil::appendSpaceToText(const QString& text, qsizetype width, const QString& side)
{
    const QString spaces(2 * std::max<qsizetype>(width - text.size(), 0), ' ');
    return side == FRONT_APPEND ? spaces + text : text + spaces;
}

QString StringUtil::formatTextAsLongestText(const QString& text, const QStringList& texts,
                                            const QString& side)
{
    if (texts.isEmpty())
        return text;
    return appendSpaceToText(text, std::ranges::max(texts, {}, &QString::size).size(), side);
}

QString StringUtil::nameReference(int person, const QString& name, bool capital)
{
    if (!name.isEmpty())
        return name;
    if (person == USER)
        return capital ? "You" : "you";
    if (person == PARTNER)
        return capital ? "Your partner" : "your partner";
    return {};
}

QString StringUtil::appendSToEnd(int person, const QString& name)
{
    if (name.isEmpty())
        return person == USER ? "Your" : "Your partner's";
    return name + (endsInS(name) ? "'" : "'s");
}

QString StringUtil::checkIfWorthAppendingS(const QString& word, double count)
{
    return setSingularity(word, true) + (count > 1 ? "s" : "");
}

QString StringUtil::setSingularity(const QString& word, bool singular)
{
    if (endsInS(word))
        return singular ? word.chopped(1) : word;
    return singular ? word : word + 's';
}

bool StringUtil::isAlphaNumeric(const QString& text)
{
    static const QRegularExpression alphaNumeric(R"(\A[A-Za-z0-9]+\z)");
    return text.contains(alphaNumeric);
}

int StringUtil::countStringOccurence(const QString& text, QChar character)
{
    return int(text.count(character));
}

QString StringUtil::doStringReplaceByPattern(QString text, const QString& pattern,
                                             const QString& replacement)
{
    if (const qsizetype position = text.indexOf(pattern); position >= 0)
        text.replace(position, pattern.size(), replacement);
    return text;
}

QString StringUtil::getResourceStringByFlag(const platform::ResourceManager& resources,
                                            const QString& bundle, const QString& key,
                                            const QString& token, const QString& keyIfTrue,
                                            const QString& keyIfFalse, bool flag)
{
    return getResourceStringReplacingToken(resources, bundle, key, token,
                                           flag ? keyIfTrue : keyIfFalse);
}

QString StringUtil::getResourceStringReplacingToken(const platform::ResourceManager& resources,
                                                    const QString& bundle, const QString& key,
                                                    const QString& token,
                                                    const QString& replacementKey)
{
    const QString text = resources.getString(bundle, key);
    if (text.isEmpty())
        return text;
    return doStringReplaceByPattern(text, token, resources.getString(bundle, replacementKey));
}

} // namespace kit

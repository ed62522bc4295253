#include "kit/helper/templating/Scanner.h"

#include <algorithm>
#include <utility>

namespace kit::templating {

namespace {

/// A pattern can be matched only in valid UTF-16.
QString withLoneSurrogatesReplaced(QString text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index).isHighSurrogate() && index + 1 < text.size()
            && text.at(index + 1).isLowSurrogate())
            ++index;
        else if (text.at(index).isSurrogate())
            text[index] = QChar::ReplacementCharacter;
    }
    return text;
}

qsizetype leadingSpace(const QString& text)
{
    return std::ranges::find_if_not(text, [](QChar character) { return character.isSpace(); })
        - text.begin();
}

} // namespace

Scanner::Scanner(QString text)
    : m_text(std::move(text))
    , m_subject(m_text.isValidUtf16() ? m_text : withLoneSurrogatesReplaced(m_text))
{
}

QString Scanner::scan(const QRegularExpression& pattern)
{
    QString copy;
    const auto match = pattern.match(subject(copy), 0, QRegularExpression::NormalMatch,
                                     QRegularExpression::DontCheckSubjectStringMatchOption
                                         | QRegularExpression::AnchorAtOffsetMatchOption);
    return consume(match.capturedLength());
}

QString Scanner::scanUntil(const QRegularExpression& pattern)
{
    QString copy;
    const QStringView rest = subject(copy);
    const auto match = pattern.match(rest, 0, QRegularExpression::NormalMatch,
                                     QRegularExpression::DontCheckSubjectStringMatchOption);
    return consume(match.hasMatch() ? match.capturedStart() : rest.size());
}

QString Scanner::scan(const Literal& literal)
{
    const qsizetype start = literal.spaceBefore ? startAfterSpace(literal.text) : m_pos;
    if (start < 0 || !QStringView(m_text).sliced(start).startsWith(literal.text))
        return {};

    const qsizetype end = start + literal.text.size();
    return consume((literal.spaceAfter ? spaceAfter(end) : end) - m_pos);
}

QString Scanner::scanUntil(const Literal& literal)
{
    const qsizetype found = m_text.indexOf(literal.text, m_pos);
    if (found < 0)
        return consume(rest().size());
    return consume((literal.spaceBefore ? spaceBefore(found) : found) - m_pos);
}

QStringView Scanner::subject(QString& copy) const
{
    // Checked, each match would go through all the rest of the text again. A cursor between the
    // halves of a pair leaves the second half lone.
    const QStringView rest = QStringView(m_subject).sliced(m_pos);
    if (rest.isEmpty() || !rest.front().isLowSurrogate())
        return rest;
    copy = rest.toString();
    copy[0] = QChar::ReplacementCharacter;
    return copy;
}

QString Scanner::consume(qsizetype length)
{
    return m_text.sliced(std::exchange(m_pos, m_pos + length), length);
}

qsizetype Scanner::startAfterSpace(const QString& literal) const
{
    const qsizetype runEnd = spaceAfter(m_pos);
    const qsizetype lead = leadingSpace(literal);
    // A literal of whitespace alone lies within the run, as far on as it can.
    if (lead > 0 && lead == literal.size()) {
        const qsizetype found =
            QStringView(m_text).sliced(m_pos, runEnd - m_pos).lastIndexOf(literal);
        return found < 0 ? -1 : m_pos + found;
    }
    // Else its own whitespace must end the run, where the rest of it, which starts with no
    // whitespace, begins.
    return runEnd - lead >= m_pos ? runEnd - lead : -1;
}

qsizetype Scanner::spaceBefore(qsizetype end) const
{
    while (end > m_pos && m_text.at(end - 1).isSpace())
        --end;
    return end;
}

qsizetype Scanner::spaceAfter(qsizetype start) const
{
    while (start < m_text.size() && m_text.at(start).isSpace())
        ++start;
    return start;
}

} // namespace kit::templating

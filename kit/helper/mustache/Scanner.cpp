#include "kit/helper/mustache/Scanner.h"

#include <QRegularExpression>

#include <utility>

namespace kit::mustache {

Scanner::Scanner(QString text)
    : m_text(std::move(text))
{
}

QString Scanner::scan(const QRegularExpression& pattern)
{
    const auto match = pattern.match(rest(), 0, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
    return consume(match.capturedLength());
}

QString Scanner::scanUntil(const QRegularExpression& pattern)
{
    const auto match = pattern.match(rest());
    return consume(match.hasMatch() ? match.capturedStart() : rest().size());
}

QString Scanner::consume(qsizetype length)
{
    return m_text.sliced(std::exchange(m_pos, m_pos + length), length);
}

} // namespace kit::mustache

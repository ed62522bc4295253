#include "kit/helper/templating/Scanner.h"

#include <utility>

namespace kit::templating {

Scanner::Scanner(QString text)
    : m_text(std::move(text))
{
    // Or else each match would check all the rest of the text again.
    m_options.setFlag(QRegularExpression::DontCheckSubjectStringMatchOption, m_text.isValidUtf16());
}

QString Scanner::scan(const QRegularExpression& pattern)
{
    const auto match = pattern.match(rest(), 0, QRegularExpression::NormalMatch,
                                     m_options | QRegularExpression::AnchorAtOffsetMatchOption);
    return consume(match.capturedLength());
}

QString Scanner::scanUntil(const QRegularExpression& pattern)
{
    const auto match = pattern.match(rest(), 0, QRegularExpression::NormalMatch, m_options);
    return consume(match.hasMatch() ? match.capturedStart() : rest().size());
}

QString Scanner::consume(qsizetype length)
{
    return m_text.sliced(std::exchange(m_pos, m_pos + length), length);
}

} // namespace kit::templating

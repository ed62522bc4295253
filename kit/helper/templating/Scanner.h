#pragma once

#include <QRegularExpression>
#include <QString>

namespace kit::templating {

/// A cursor over a text.
class Scanner {
public:
    explicit Scanner(QString text);

    bool eos() const { return m_pos == m_text.size(); }
    /// The number of characters consumed.
    qsizetype pos() const { return m_pos; }

    /// Consumes a match that starts at the cursor; "" if there is none.
    QString scan(const QRegularExpression& pattern);
    /// Consumes the text before the next match, or else all that is left.
    QString scanUntil(const QRegularExpression& pattern);

private:
    QStringView rest() const { return QStringView(m_text).sliced(m_pos); }
    QString consume(qsizetype length);

    QString m_text;
    QRegularExpression::MatchOptions m_options;
    qsizetype m_pos = 0;
};

} // namespace kit::templating

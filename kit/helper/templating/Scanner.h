#pragma once

#include <QRegularExpression>
#include <QString>

namespace kit::templating {

/// A literal text, with the whitespace before and after it that its match takes in, if asked to.
/// It matches as the pattern that escapes it and puts `\s*` on those sides would, but whitespace is
/// all that QChar::isSpace calls so, and there is no pattern to compile.
struct Literal {
    QString text;
    bool spaceBefore = false;
    bool spaceAfter = false;
};

/// A cursor over a text, of which a lone surrogate is a character like any other.
class Scanner {
public:
    explicit Scanner(QString text);

    bool eos() const { return m_pos == m_text.size(); }
    /// The number of characters consumed.
    qsizetype pos() const { return m_pos; }

    /// Consumes a match that starts at the cursor; "" if there is none. A pattern meets a lone
    /// surrogate as U+FFFD.
    QString scan(const QRegularExpression& pattern);
    /// Consumes the text before the next match, or else all that is left.
    QString scanUntil(const QRegularExpression& pattern);
    /// The same for a literal.
    QString scan(const Literal& literal);
    QString scanUntil(const Literal& literal);

private:
    QStringView rest() const { return QStringView(m_text).sliced(m_pos); }
    /// What the rest is to a pattern.
    QStringView subject(QString& copy) const;
    QString consume(qsizetype length);
    /// Where a literal with whitespace before it starts its match at the cursor, or -1. One that
    /// starts with whitespace takes back what it needs of the run, as a pattern would. Linear in
    /// the run and the literal.
    qsizetype startAfterSpace(const QString& literal) const;
    /// Where the run of whitespace that ends at `end` starts, though not before the cursor.
    qsizetype spaceBefore(qsizetype end) const;
    qsizetype spaceAfter(qsizetype start) const;

    QString m_text;
    QString m_subject; ///< The text with each lone surrogate as U+FFFD, which is as long.
    qsizetype m_pos = 0;
};

} // namespace kit::templating

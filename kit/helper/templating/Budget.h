#pragma once

#include "kit/helper/templating/Limits.h"

#include <QString>

namespace kit::templating {

/// What so many characters of text take in memory.
constexpr qsizetype bytesOfText(qsizetype characters)
{
    return characters * qsizetype(sizeof(QChar));
}

/// What one render has spent of its Limits. Each step that would go past a limit throws an Error
/// that names the limit, and nothing is written.
class Budget {
public:
    explicit Budget(const Limits& limits);
    Q_DISABLE_COPY_MOVE(Budget)

    void spend(qsizetype steps);
    void write(qsizetype characters);
    /// Counts bytes held until they are released.
    void hold(qsizetype bytes);
    void release(qsizetype bytes) { m_held -= bytes; }

private:
    Limits m_limits;
    qsizetype m_steps = 0;
    qsizetype m_characters = 0;
    qsizetype m_held = 0;
};

/// Bytes held while it lives, which may grow.
class Held {
public:
    Held(Budget& budget, qsizetype bytes = 0);
    ~Held() { m_budget.release(m_bytes); }
    Q_DISABLE_COPY_MOVE(Held)

    qsizetype bytes() const { return m_bytes; }
    /// Holds so many bytes in all from now on.
    void resize(qsizetype bytes);

private:
    Budget& m_budget;
    qsizetype m_bytes = 0;
};

/// A text and the memory that it takes, which grows as it is written.
class Output {
public:
    explicit Output(Budget& budget)
        : m_budget(budget)
        , m_held(budget)
    {
    }

    void write(QStringView piece);
    QString take() { return std::move(m_text); }

private:
    Budget& m_budget;
    Held m_held;
    QString m_text;
};

} // namespace kit::templating

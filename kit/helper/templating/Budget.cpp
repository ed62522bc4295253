#include "kit/helper/templating/Budget.h"

#include "platform/core/Error.h"

namespace kit::templating {

namespace {

/// Names the limit reached, and how a caller sets a larger one.
[[noreturn]] void refuse(const char* what, qsizetype limit, const char* unit, const char* field)
{
    throw platform::Error(QString("A render may %1 at most %2 %3; a larger Limits::%4, set with "
                                  "MustacheScriptum::setLimits, allows more")
                              .arg(what, QString::number(limit), unit, field));
}

} // namespace

Budget::Budget(const Limits& limits)
    : m_limits(limits)
{
}

void Budget::spend(qsizetype steps)
{
    m_steps += steps;
    if (m_steps > m_limits.steps)
        refuse("take", m_limits.steps, "steps", "steps");
}

void Budget::write(qsizetype characters)
{
    m_characters += characters;
    if (m_characters > m_limits.characters)
        refuse("write", m_limits.characters, "characters", "characters");
}

void Budget::hold(qsizetype bytes)
{
    // What is refused is not held: a lambda that catches the Error may go on within the limit.
    if (m_held + bytes > m_limits.memory)
        refuse("hold", m_limits.memory, "bytes at once", "memory");
    m_held += bytes;
}
Held::Held(Budget& budget, qsizetype bytes)
    : m_budget(budget)
{
    resize(bytes);
}

void Held::resize(qsizetype bytes)
{
    const qsizetype growth = bytes - m_bytes;
    if (growth > 0)
        m_budget.hold(growth);
    else
        m_budget.release(-growth);
    m_bytes = bytes;
}

void Output::write(QStringView piece)
{
    m_budget.write(piece.size());
    m_text += piece;
    m_held.resize(bytesOfText(m_text.capacity()));
}

} // namespace kit::templating

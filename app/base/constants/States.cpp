/*
 * Answers questions about the navigation's states from two constant tables, one with a row for
 * each state and one with a row for each move that changes the screen. States are matched by their
 * text, and a text that no row holds raises no error: the answer is then no navigation, false or
 * an empty optional. The two forward questions draw on different tables, one on the listed moves
 * and the other on the order numbers, so a new state may need rows in both.
 */
#include "app/base/constants/States.h"

#include <algorithm>

namespace app {

namespace {

struct StateFacts {
    const char* state;
    const char* viewBridge;
    bool isFlagged;
    // Only compared, never used as an index, so gaps and the sequence of the rows don't matter:
    // HELP_DETAILS with 8 stands before HELP with 7.
    int order;
};

constexpr StateFacts STATES[] = {
    {States::PRELOADING, nullptr, true, 0},
    {States::REGISTRATION, nullptr, true, 1},
    {States::REGISTRATION_CONFIRM, nullptr, true, 11},
    {States::MESSAGE, "MessageViewBridge", true, 3},
    {States::HOME, "HomeViewBridge", true, 4},
    {States::OSTREL_VELDER, "UseOstrelVelderViewBridge", true, 5},
    {States::BENEFIT_PROVIDERS, "BenefitProvidersViewBridge", true, 6},
    {States::BENEFIT_PROVIDERS_DETAIL, "BenefitProvidersDetailViewBridge", false, 10},
    {States::HELP_DETAILS, "HelpDetailsViewBridge", true, 8},
    {States::HELP, "HelpViewBridge", true, 7},
};

struct Move {
    const char* from;
    const char* to;
    const char* kind;
};

// Direction counts: OSTREL_VELDER to BENEFIT_PROVIDERS is FORWARD, but the reverse is
// BACK_UNPOPPED. A search stops at the first match, so a second row for the same pair would have
// no effect.
constexpr Move MOVES[] = {
    {States::HOME, States::MESSAGE, States::FORWARD},
    {States::HOME, States::HELP, States::FORWARD},
    {States::HOME, States::BENEFIT_PROVIDERS, States::FORWARD},
    {States::HOME, States::OSTREL_VELDER, States::FORWARD},

    {States::MESSAGE, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::MESSAGE, States::HELP, States::FORWARD},
    {States::MESSAGE, States::BENEFIT_PROVIDERS, States::FORWARD},
    {States::MESSAGE, States::OSTREL_VELDER, States::FORWARD},

    {States::HELP, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::HELP, States::HELP_DETAILS, States::FORWARD},
    {States::HELP, States::BENEFIT_PROVIDERS, States::BACK_UNPOPPED},
    {States::HELP, States::OSTREL_VELDER, States::BACK_UNPOPPED},

    {States::HELP_DETAILS, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::HELP_DETAILS, States::HELP, States::BACK},
    {States::HELP_DETAILS, States::BENEFIT_PROVIDERS, States::BACK_UNPOPPED},
    {States::HELP_DETAILS, States::OSTREL_VELDER, States::BACK_UNPOPPED},

    {States::BENEFIT_PROVIDERS, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::BENEFIT_PROVIDERS, States::HELP, States::FORWARD},
    {States::BENEFIT_PROVIDERS, States::BENEFIT_PROVIDERS_DETAIL, States::FORWARD},
    {States::BENEFIT_PROVIDERS, States::OSTREL_VELDER, States::BACK_UNPOPPED},

    {States::BENEFIT_PROVIDERS_DETAIL, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::BENEFIT_PROVIDERS_DETAIL, States::HELP, States::FORWARD},
    {States::BENEFIT_PROVIDERS_DETAIL, States::BENEFIT_PROVIDERS, States::BACK},
    {States::BENEFIT_PROVIDERS_DETAIL, States::OSTREL_VELDER, States::BACK_UNPOPPED},

    {States::OSTREL_VELDER, States::HOME, States::BACK_TO_FIRST_VIEW},
    {States::OSTREL_VELDER, States::HELP, States::FORWARD},
    {States::OSTREL_VELDER, States::BENEFIT_PROVIDERS, States::FORWARD},
};

// Null for an unknown state. Otherwise the pointer leads into the constant table and stays valid
// for the whole run.
const StateFacts* factsOf(const QString& state)
{
    const auto found =
        std::ranges::find_if(STATES, [&](const StateFacts& facts) { return state == facts.state; });
    return found == std::end(STATES) ? nullptr : found;
}

} // namespace

QString States::isForwardIndexIndependent(const QString& from, const QString& to)
{
    const auto found = std::ranges::find_if(
        MOVES, [&](const Move& move) { return from == move.from && to == move.to; });
    // A pair without a row, such as a state with itself or REGISTRATION with HOME, needs no
    // navigation.
    return found == std::end(MOVES) ? NAVIGATION_NOT_NEEDED : found->kind;
}

bool States::isForwardIndexDependent(const QString& from, const QString& to)
{
    const StateFacts* first = factsOf(from);
    const StateFacts* second = factsOf(to);
    // The comparison is strict, so a state does not come before itself. REGISTRATION_CONFIRM to
    // HOME compares 11 with 4 and gives false.
    return first && second && first->order < second->order;
}

std::optional<QString> States::getMappedViewBridgeFromState(const QString& state)
{
    const StateFacts* facts = factsOf(state);
    // An unknown state and a known one without a view bridge, such as PRELOADING, give the same
    // empty answer.
    if (!facts || !facts->viewBridge)
        return std::nullopt;
    return facts->viewBridge;
}

QHash<QString, bool> States::getFlagArray()
{
    QHash<QString, bool> flags;
    for (const StateFacts& facts : STATES) {
        // BENEFIT_PROVIDERS_DETAIL is the one state left out. It is missing rather than stored as
        // false, though value() on the hash reads false for it either way.
        if (facts.isFlagged)
            flags.insert(facts.state, true);
    }
    return flags;
}

} // namespace app

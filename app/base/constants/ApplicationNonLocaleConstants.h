/*
 * Holds the welcome text and the warning shown in the inbox's place, as plain character constants.
 */
#pragma once

namespace app {

/// The app's fixed texts, which no resource bundle holds.
struct ApplicationNonLocaleConstants {
    static constexpr auto WELCOME_TITLE = "Welcome!";
    // The adjacent literals join into one, so each piece must end with its own space or line
    // break.
    static constexpr auto WELCOME_CONTENT =
        "Thank you for using the Ostrel Velder app.\n\n"
        "You now have easy access to benefit provider information and will receive notifications "
        "about important benefits information from Ostrel Velder.";
    // The apostrophe in "facility’s" is not ASCII, so the text must be read as UTF-8.
    static constexpr auto NO_MARKET_OR_RET_OPTION_WARNING =
        "The data for your facility is not currently available. Please try accessing this app next "
        "week as the data is updated weekly. Contact your facility’s Human Resources office if you "
        "have a question about your benefits and rewards.";
};

} // namespace app

#pragma once

namespace app {

/// What moves the navigation state machine from one state to another.
struct Actions {
    static constexpr auto NEXT = "/actions/next";
    /// No move of the machine: the application mediator turns it into one of those below.
    static constexpr auto BACK = "/actions/back";
    static constexpr auto GOTO_REGISTRATION = "/actions/goto/registration";
    static constexpr auto GOTO_HOME = "/actions/goto/home";
    static constexpr auto GOTO_OSTREL_VELDER = "/actions/goto/ostrelVelder";
    static constexpr auto GOTO_BENEFIT_PROVIDERS = "/actions/goto/benefitProviders";
    static constexpr auto GOTO_BENEFIT_PROVIDERS_DETAIL = "/actions/goto/benefitProvidersDetait";
    static constexpr auto GOTO_HELP = "/actions/goto/help";
    static constexpr auto GOTO_HELP_DETAILS = "/actions/goto/helpDetails";
    static constexpr auto GOTO_MESSAGE = "/actions/goto/message";
    static constexpr auto GOTO_MARKET_SELECTOR = "/actions/goto/marketSelector";
    /// No move of the machine: the action of an ActionEvent.
    static constexpr auto GOTO_INFO = "/show/goto/infoPopup";
};

} // namespace app

#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace app {

/// The states of the navigation, and how a change of state becomes a change of screen.
struct States {
    static constexpr auto PRELOADING = "/states/preloading";
    static constexpr auto REGISTRATION = "/states/registration";
    static constexpr auto REGISTRATION_CONFIRM = "/states/registrationConfirm";
    static constexpr auto MESSAGE = "/states/message";
    static constexpr auto HOME = "/states/home";
    static constexpr auto OSTREL_VELDER = "/states/ostrelVelder";
    static constexpr auto BENEFIT_PROVIDERS = "/states/benefitProviders";
    static constexpr auto BENEFIT_PROVIDERS_DETAIL = "/states/benefitProvidersDetail";
    static constexpr auto HELP_DETAILS = "/states/helpDetails";
    static constexpr auto HELP = "/states/help";

    /// Pushes the new screen, which enters from the right.
    static constexpr auto FORWARD = "navigateToADefinedNextPage";
    /// Pops the current screen.
    static constexpr auto BACK = "navigateToTheLastViewedPage";
    /// Pushes the new screen from the left, so that it looks like a step back.
    static constexpr auto BACK_UNPOPPED = "navigateToSpecifiedViewWithBackTransition";
    /// Pops every screen above the home screen.
    static constexpr auto BACK_TO_FIRST_VIEW = "navigateToTheApplicationFirstView";
    static constexpr auto NAVIGATION_NOT_NEEDED = "noNavigationNeededButChangeViewLayoutOrState";

    /// Which of the five kinds of navigation leads from one state to the other.
    static QString isForwardIndexIndependent(const QString& from, const QString& to);
    /// Whether `from` comes before `to` in the order of the states; false if either is no state.
    static bool isForwardIndexDependent(const QString& from, const QString& to);

    /// The class name of the state's view bridge, such as "HelpViewBridge".
    static std::optional<QString> getMappedViewBridgeFromState(const QString& state);

    /// The seed of the navigation model's record of traversed states.
    static QHash<QString, bool> getFlagArray();
};

} // namespace app

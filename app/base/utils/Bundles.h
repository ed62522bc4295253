#pragma once

namespace app {

/// The app's resource bundles.
struct Bundles {
    /// The help topics, and the texts for a service that cannot be reached.
    static constexpr auto HELP_CONTENTS = "HelpContents";
    /// The title and text of the information pop-up.
    static constexpr auto TOP_NAVIGATION = "TopNavigation";

    /// Adds both to the runtime's resources. Throws an Error if a file is broken.
    static void load();
};

} // namespace app

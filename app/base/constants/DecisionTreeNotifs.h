#pragma once

namespace app {

/// The requests for a screen of the decision tree and for its links, and their answers.
struct DecisionTreeNotifs {
    static constexpr auto GET_SCREEN = "getScreen";
    static constexpr auto GET_SCREEN_SUCCESS = "getScreenSuccess";
    static constexpr auto GET_SCREEN_FAILED = "getScreenFailed";
    static constexpr auto GET_LINKS = "getLinks";
    static constexpr auto GET_LINKS_SUCCESS = "getLinksSuccess";
    static constexpr auto GET_LINKS_FAILED = "getLinksFailed";
    static constexpr auto SET_HOME_LINKS_AND_SCREEN = "setHomeOstrelVelderLinksIdAndScreenId";
};

} // namespace app

#pragma once

namespace app {

/// The kinds of screen in the decision tree.
struct DecisionTreeScreenType {
    static constexpr auto QUESTION = "q";
    static constexpr auto ANSWER = "a";
    static constexpr auto ROOT = "root";
    static constexpr auto POP_UP = "popup";
};

} // namespace app

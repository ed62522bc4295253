#pragma once

namespace app {

/// One step of the path walked through the decision tree.
struct DecisionTreeHistoryItemVO {
    int destinationScreenId = -1;

    bool operator==(const DecisionTreeHistoryItemVO&) const = default;
};

} // namespace app

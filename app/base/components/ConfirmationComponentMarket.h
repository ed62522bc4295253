#pragma once

#include "app/base/components/LinkedConfirmationPanel.h"

namespace app {

/// Names the market that the user has picked in the market selector.
class ConfirmationComponentMarket : public app::LinkedConfirmationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto GET_STARTED = "getStarted";

    explicit ConfirmationComponentMarket(QQuickItem* parent = nullptr)
        : LinkedConfirmationPanel(GET_STARTED, parent)
    {
    }
};

} // namespace app

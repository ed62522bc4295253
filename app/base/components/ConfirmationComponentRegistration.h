#pragma once

#include "app/base/components/LinkedConfirmationPanel.h"

namespace app {

/// Takes the registration form's place once the device is registered.
class ConfirmationComponentRegistration : public app::LinkedConfirmationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CONTINUE_CLICKED = "continueClicked";

    explicit ConfirmationComponentRegistration(QQuickItem* parent = nullptr)
        : LinkedConfirmationPanel(CONTINUE_CLICKED, parent)
    {
    }
};

} // namespace app

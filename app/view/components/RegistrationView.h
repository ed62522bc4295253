#pragma once

#include "kit/ui/ValueChangingDynamicView.h"

namespace app {

/// The form with which an employee registers the device.
class RegistrationView : public kit::ValueChangingDynamicView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ValueChangingDynamicView::ValueChangingDynamicView;
};

} // namespace app

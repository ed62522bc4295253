#pragma once

#include "kit/ui/components/StyledButton.h"

namespace kit {

/// A button with the styled looks, and none of Button's extras.
class ImageButton : public kit::StyledButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ImageButton(QQuickItem* parent = nullptr)
        : StyledButton(parent)
    {
    }
};

} // namespace kit

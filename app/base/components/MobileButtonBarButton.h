#pragma once

#include "platform/ui/controls/ButtonBar.h"

namespace app {

/// One tab of the tab bar: an icon above a label.
class MobileButtonBarButton : public platform::ButtonBarButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MobileButtonBarButton(QQuickItem* parent = nullptr)
        : ButtonBarButton(parent)
    {
        declarePart("iconDisplay", m_iconDisplay);
        declarePart("labelDisplay", m_labelDisplay);
    }

private:
    QPointer<QQuickItem> m_iconDisplay;
    QPointer<QQuickItem> m_labelDisplay;
};

} // namespace app

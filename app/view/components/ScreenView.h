#pragma once

#include "app/view/components/NavigationView.h"
#include "kit/ui/ValueChangingDynamicView.h"

namespace app {

class ViewBridge;

/// The content of a whole screen: it lies in a bridge's skin, and has the tab bar in its own.
class ScreenView : public kit::ValueChangingDynamicView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ScreenView(QQuickItem* parent = nullptr);

    NavigationView* navigationView() const { return m_navigationView; }
    /// Null outside a bridge.
    ViewBridge* bridge() const;

private:
    QPointer<NavigationView> m_navigationView;
};

} // namespace app

import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The base of the skins of Button and ImageButton. It draws nothing but the focus.
ButtonSkin {
    id: skin

    readonly property var styles: hostComponent.styles
    readonly property point imageScale: (hostComponent as StyledButton).imageScale
    property alias focusRing: ring

    opacity: enabled ? 1 : Theme.disabledOpacity
    transform: Scale { xScale: skin.imageScale.x; yScale: skin.imageScale.y }

    FocusRing {
        id: ring

        inset: -Theme.stroke - Theme.hairline
        visible: skin.visualFocus
    }
}

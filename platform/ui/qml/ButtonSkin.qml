import QtQuick
import Ostrel.Platform

/// The base of every button's skin. It draws nothing.
Pressable {
    id: skin

    required property ButtonBase hostComponent

    focus: true
    text: hostComponent.accessibleName || hostComponent.label
    autoRepeat: hostComponent.autoRepeat
    onClicked: hostComponent.click()
    onDownChanged: hostComponent.down = down
    onHoveredChanged: hostComponent.hovered = hovered
}

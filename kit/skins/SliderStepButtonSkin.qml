import QtQuick
import Ostrel.Platform

/// A round button with the drawing that its style "icon" names.
ButtonSkin {
    id: skin

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity

    Card {
        anchors { fill: parent; margins: Theme.halfGap }
        corner: width / 2
        color: skin.hostComponent.down ? Theme.selected : skin.hovered ? Theme.hovered : Theme.card
        border.color: Theme.outline
    }

    Icon {
        anchors.centerIn: parent
        source: skin.hostComponent.styles.icon
        color: Theme.accent
    }

    FocusRing {
        corner: width / 2
        visible: skin.visualFocus
    }
}

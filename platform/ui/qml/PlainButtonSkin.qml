import QtQuick
import Ostrel.Platform

/// An outlined button with its label.
ButtonSkin {
    id: skin

    implicitWidth: Math.max(Theme.target, labelDisplay.implicitWidth + 2 * Theme.padding)
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity

    Card {
        anchors.fill: parent
        corner: Theme.controlRadius
        color: skin.down ? Theme.selected : skin.hovered ? Theme.hovered : Theme.card
        border.color: Theme.outline
    }

    Label {
        id: labelDisplay

        anchors.centerIn: parent
        font: Theme.strong
        color: Theme.accent
        text: skin.hostComponent.label
        Accessible.ignored: true
    }

    FocusRing { visible: skin.visualFocus }
}

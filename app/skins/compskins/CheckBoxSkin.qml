import QtQuick
import Ostrel.App
import Ostrel.Platform

/// Shows a toggle button as a box with a check mark, before its label.
ButtonSkin {
    id: skin

    readonly property bool isSelected: (hostComponent as ToggleButton).selected

    implicitWidth: label.x + label.implicitWidth + Theme.gap
    implicitHeight: Theme.target
    role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isSelected

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: width
        radius: Theme.halfGap
        color: skin.isSelected ? (skin.down ? Theme.accentPressed : Theme.accent)
                               : (skin.down ? Theme.selected : Theme.card)
        border { width: skin.isSelected ? 0 : Theme.stroke; color: Theme.outline }

        Icon {
            visible: skin.isSelected
            source: Icons.tick
            color: Theme.inkOnAccent
        }

        FocusRing {
            inset: -Theme.halfGap
            visible: skin.visualFocus
        }
    }

    Label {
        id: label

        x: box.width + Theme.gap + Theme.halfGap
        anchors.verticalCenter: parent.verticalCenter
        text: skin.hostComponent.label
        Accessible.ignored: true
    }
}

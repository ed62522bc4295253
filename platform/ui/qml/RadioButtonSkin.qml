import QtQuick
import Ostrel.Platform

/// A ring, with a dot in it while selected, before the label.
ButtonSkin {
    id: skin

    readonly property RadioButton radio: hostComponent as RadioButton

    implicitWidth: Math.max(Theme.target, labelDisplay.x + labelDisplay.implicitWidth + Theme.gap)
    implicitHeight: Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity

    role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: radio.selected
    Accessible.description: radio.toolTip

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: skin.down ? Theme.selected : skin.hovered ? Theme.hovered : "transparent"
    }

    Rectangle {
        id: ring

        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Theme.iconSize
        height: width
        radius: width / 2
        color: Theme.card
        border { width: Theme.stroke; color: skin.radio.selected ? Theme.accent : Theme.outline }

        Rounded {
            anchors.centerIn: parent
            width: ring.width / 2
            height: width
            corner: width / 2
            color: Theme.accent
            visible: skin.radio.selected
        }
    }

    Label {
        id: labelDisplay

        anchors { left: ring.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: skin.hostComponent.label
        Accessible.ignored: true
    }

    Tip {
        text: skin.radio.toolTip
        visible: text !== "" && (skin.hovered || skin.visualFocus)
    }

    FocusRing { visible: skin.visualFocus }
}

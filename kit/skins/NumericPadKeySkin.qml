import QtQuick
import Ostrel.Platform
import Ostrel.Kit

/// A flat key in the styles "fill" and "downFill", with its label or its icon.
StyledButtonSkin {
    id: skin

    implicitWidth: Theme.target
    implicitHeight: Theme.target

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: skin.down ? skin.styles.downFill : skin.styles.fill
    }

    Icon {
        id: iconDisplay

        anchors.centerIn: parent
        color: skin.styles.color
    }

    Label {
        anchors.centerIn: parent
        font: skin.styles.font
        color: skin.styles.color
        text: skin.hostComponent.label
        Accessible.ignored: true
    }
}

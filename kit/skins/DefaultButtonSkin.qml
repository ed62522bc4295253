import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// The state's image, icon and label, whichever of them the styles give. A button that has no image
/// is outlined. The style "color" colours the icon and the label.
StyledButtonSkin {
    id: skin

    readonly property bool hasImage: String(imageDisplay.source) !== ""
    readonly property color ink: styles.color ?? Theme.accent

    implicitWidth: Math.max(Theme.target, imageDisplay.width,
                            content.width + (labelDisplay.visible ? 2 * Theme.padding : 0))
    implicitHeight: Math.max(Theme.target, imageDisplay.height)

    Card {
        anchors.fill: parent
        visible: !skin.hasImage || skin.down
        corner: Theme.controlRadius
        color: skin.down ? Theme.selected : skin.hovered ? Theme.hovered : Theme.card
        border.color: skin.hasImage ? color : Theme.outline
    }

    Image {
        id: imageDisplay

        anchors.centerIn: parent
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            id: iconDisplay

            visible: String(source) !== ""
            color: skin.ink
        }

        StyledLabel {
            id: labelDisplay

            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: skin.hostComponent.label
            defaultFont: Theme.strong
            defaultColor: skin.ink
            Accessible.ignored: true
        }
    }
}

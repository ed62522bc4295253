import QtQuick
import Ostrel.App
import Ostrel.Platform

/// One link of the decision tree, as a card. Its height includes the gap to the next row.
Pressable {
    id: row

    required property var modelData
    property bool showsPlus: false
    property color ink: Theme.ink
    readonly property int gap: Theme.gap + Theme.halfGap

    width: parent?.width ?? 0
    implicitHeight: Math.max(Theme.row, lblLabel.height + 2 * Theme.padding) + gap
    text: modelData.label

    Card {
        anchors { fill: parent; bottomMargin: row.gap }
        color: row.down ? Theme.selected : row.hovered ? Theme.hovered : Theme.card

        Icon {
            id: plusIcon

            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            visible: row.showsPlus
            source: row.showsPlus ? Icons.plus : ""
            color: Theme.accent
        }

        Label {
            id: lblLabel

            x: row.showsPlus ? plusIcon.x + plusIcon.width + row.gap : Theme.padding + Theme.halfGap
            width: rightImage.x - Theme.gap - x
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.strong
            color: row.ink
            text: row.text
            Accessible.ignored: true
        }

        Icon {
            id: rightImage

            anchors { right: parent.right; rightMargin: row.gap; verticalCenter: parent.verticalCenter }
            source: Icons.forward
            color: Theme.accent
        }

        FocusRing {
            corner: Theme.radius
            visible: row.visualFocus
        }
    }
}

import QtQuick
import Ostrel.Platform

/// A numbered step of a form: its title, and below that a row of fields with room for their
/// indicators, so that nothing moves when one appears.
Item {
    id: step

    default property alias fields: row.data
    required property int number
    property alias title: label.text
    readonly property alias badge: disc
    readonly property alias titleDisplay: label
    readonly property real fieldsY: y + row.y

    width: parent.width
    height: row.y + row.height + Theme.section + Theme.halfGap

    Rectangle {
        id: disc

        y: step.number > 1 ? Theme.gap : 0
        width: 2 * Theme.padding
        height: width
        radius: width / 2
        color: Theme.selected

        Label {
            anchors.centerIn: parent
            font: Theme.strong
            color: Theme.accent
            text: step.number
            Accessible.ignored: true
        }
    }

    Label {
        id: label

        anchors { left: row.left; right: row.right; verticalCenter: disc.verticalCenter }
        font: Theme.strong
    }

    Item {
        id: row

        x: disc.width + Theme.gap + Theme.halfGap
        y: disc.y + disc.height + Theme.gap
        width: parent.width - x
        height: Theme.target
    }
}

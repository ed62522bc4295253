import QtQuick
import Ostrel.Platform

/// A provider's number or link, after its icon. Only a line with an arrow takes the whole width.
Pressable {
    id: line

    property url image
    property url arrow
    readonly property bool hasArrow: String(arrow) !== ""
    readonly property color ink: down ? Theme.accentPressed : Theme.accent

    width: hasArrow ? parent.width : Math.min(parent.width, label.x + Math.ceil(label.implicitWidth) + Theme.gap)
    height: Math.max(Theme.target, label.height + 2 * Theme.gap)
    visible: text !== ""
    role: Accessible.Link

    Rounded {
        anchors.fill: parent
        corner: Theme.controlRadius
        color: line.down ? Theme.selected : Theme.hovered
        visible: line.down || line.hovered
    }

    Icon {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        source: line.image
        color: line.ink
    }

    Label {
        id: label

        x: Theme.target
        width: line.width - x - (line.hasArrow ? Theme.iconSize + Theme.gap : 0)
        anchors.verticalCenter: parent.verticalCenter
        color: line.ink
        text: line.text
        Accessible.ignored: true
    }

    Icon {
        anchors { right: parent.right; rightMargin: Theme.halfGap; verticalCenter: parent.verticalCenter }
        source: line.arrow
        color: line.down ? line.ink : Theme.outline
    }

    FocusRing { visible: line.visualFocus }
}

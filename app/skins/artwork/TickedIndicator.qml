import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The band behind a spinner list's selected row, with a tick half its height.
Rectangle {
    radius: Theme.controlRadius
    color: Theme.selected

    Icon {
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        width: height
        height: parent.height / 2
        source: Icons.tick
        color: Theme.accent
    }
}

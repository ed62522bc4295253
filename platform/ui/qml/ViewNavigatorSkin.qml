import QtQuick
import Ostrel.Platform

Item {
    required property ViewNavigator hostComponent

    ActionBar {
        id: actionBar

        z: 1
        width: parent.width
    }

    FocusScope {
        id: contentGroup

        anchors { fill: parent; topMargin: actionBar.height }
        focus: true
    }
}

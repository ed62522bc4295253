import QtQuick
import Ostrel.Platform

/// Dims what lies under a modal pop-up, and keeps the pointer from it.
Rectangle {
    id: shield

    /// It has faded out after being disabled, and can go.
    signal faded()

    anchors.fill: parent
    color: Theme.scrim

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.fadeDuration
        running: shield.enabled
    }

    NumberAnimation {
        target: shield
        property: "opacity"
        to: 0
        duration: Theme.fadeDuration
        running: !shield.enabled
        onFinished: shield.faded()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: shield.enabled
        onWheel: wheel => wheel.accepted = true
    }
}

import QtQuick
import Ostrel.Platform

/// Shows that work is going on. It turns, and so draws frames, only while `running`.
Icon {
    id: spinner

    property bool running: visible

    source: Qt.resolvedUrl("spinner.svg")
    color: Theme.accent
    Accessible.role: Accessible.Animation
    Accessible.name: "Please wait"

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.running
    }
}

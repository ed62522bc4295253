import QtQuick
import Ostrel.Platform

/// Marks its parent as the control that has the keyboard's focus. A negative inset lies outside it.
Rounded {
    property int inset: 0

    anchors { fill: parent; margins: inset }
    z: 1
    corner: Theme.controlRadius - Math.min(inset, 0)
    color: "transparent"
    border { width: Theme.stroke; color: Theme.accent }
}

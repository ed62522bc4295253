import QtQuick
import Ostrel.Platform

/// Says under a field what is wrong with it, and frames the field while the user is elsewhere.
Label {
    id: indicator

    required property Item field

    anchors { left: field.left; top: field.bottom; topMargin: Theme.halfGap }
    visible: false
    font: Theme.captionStrong
    color: Theme.danger
    text: "Required"

    Rectangle {
        y: indicator.field.y - indicator.y
        width: indicator.field.width
        height: indicator.field.height
        visible: !indicator.field.activeFocus
        radius: Theme.controlRadius
        color: "transparent"
        border { width: Theme.stroke; color: Theme.danger }
    }
}

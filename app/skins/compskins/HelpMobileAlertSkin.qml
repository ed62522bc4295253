import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The alert for longer reading. It has a background only where the stylesheet gives one.
AlertSkin {
    id: skin

    minimumWidth: 600
    maximumWidth: 625

    Rectangle {
        anchors { fill: parent; margins: -Theme.halfGap; bottomMargin: -Theme.gap }
        radius: Theme.padding + Theme.halfGap
        color: Theme.shadow
    }

    StyledBackground {
        radius: Theme.padding
        styles: skin.styles
    }
}

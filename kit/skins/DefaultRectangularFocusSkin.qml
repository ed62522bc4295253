import QtQuick
import Ostrel.Platform

/// The kit's focus ring: a stroke with a soft glow, always as large as its target.
Item {
    id: ring

    property Item target

    width: target ? target.width : 0
    height: target ? target.height : 0

    Item {
        id: focusGroup

        anchors.fill: parent

        FocusRing {
            id: glow

            inset: -Theme.halfGap
            opacity: Theme.glowOpacity
            border.width: Theme.halfGap + Theme.hairline
        }

        FocusRing { id: stroke }
    }
}

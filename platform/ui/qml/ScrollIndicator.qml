import QtQuick
import QtQuick.Templates as T
import Ostrel.Platform

/// A slim bar that shows whenever there is more to see, and that a mouse can drag.
T.ScrollBar {
    id: bar

    implicitWidth: Theme.gap + Theme.stroke
    padding: Theme.stroke + Theme.hairline
    minimumSize: Math.min(1, Theme.target / Math.max(1, height))
    visible: size > 0 && size < 1
    Accessible.ignored: true

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.outline
        opacity: bar.pressed ? 1 : Theme.disabledOpacity
    }
}

import QtQuick
import Ostrel.Platform

/// A compiled-in SVG drawing, in `color` unless that is transparent.
Item {
    id: icon

    property url source
    property color color: "transparent"

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Image {
        readonly property string tint: icon.color.a > 0 ? icon.color.toString().slice(1) : "own"

        anchors.fill: parent
        sourceSize { width: icon.width; height: icon.height }
        source: String(icon.source) ? `image://icon/${tint}/${icon.source}` : ""
    }
}

import QtQuick
import Ostrel.Platform

/// The drawing behind a button's label, at any size. Its skin may move its colours.
Rectangle {
    property color fill: "transparent"
    property color outline: fill
    property color tintFrom
    property color tintTo

    function tinted(own) {
        const moved = channel => Math.max(0, Math.min(own[channel] + tintTo[channel] - tintFrom[channel], 1));
        return Qt.rgba(moved("r"), moved("g"), moved("b"), own.a);
    }

    radius: Theme.controlRadius
    color: tinted(fill)
    border { width: Theme.hairline; color: tinted(outline) }
}

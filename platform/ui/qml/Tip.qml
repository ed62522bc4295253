import QtQuick
import Ostrel.Platform

/// A few words that float above their parent for a moment.
Rectangle {
    property alias text: words.text

    x: Math.round((parent.width - width) / 2)
    y: -height - Theme.gap
    z: 2
    implicitWidth: words.implicitWidth + 2 * Theme.gap
    implicitHeight: words.implicitHeight + 2 * Theme.halfGap
    radius: Theme.controlRadius
    color: Theme.chrome

    Label {
        id: words

        anchors.centerIn: parent
        font: Theme.captionStrong
        color: Theme.inkOnChrome
        Accessible.ignored: true
    }
}

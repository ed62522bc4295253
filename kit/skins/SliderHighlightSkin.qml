import QtQuick
import Ostrel.Platform

/// The filled part of a slider's track.
ButtonSkin {
    id: skin

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: skin.hostComponent.styles.themeColor ?? Theme.accent
    }
}

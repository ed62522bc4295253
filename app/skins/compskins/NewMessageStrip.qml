import QtQuick
import Ostrel.Platform

/// Says that new messages are being fetched. It has no height while it is closed.
Item {
    id: strip

    readonly property int openHeight: 100
    readonly property alias opening: opening
    readonly property alias closing: closing

    height: 0
    visible: height > 0
    clip: true

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: strip.height / strip.openHeight

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }

        Label {
            color: Theme.muted
            text: "Checking for new messages…"
        }
    }

    NumberAnimation {
        id: opening

        target: strip
        property: "height"
        to: strip.openHeight
        duration: 2 * Theme.fadeDuration
        easing.type: Easing.OutBack
    }

    // It finishes opening first, or a quick answer would leave the user nothing to read.
    SequentialAnimation {
        id: closing

        NumberAnimation {
            target: strip
            property: "height"
            to: strip.openHeight
            duration: 3 * Theme.fadeDuration
            easing.type: Easing.OutQuint
        }

        NumberAnimation {
            target: strip
            property: "height"
            to: 0
            duration: Theme.fadeDuration
            easing.type: Easing.InOutQuad
        }
    }
}

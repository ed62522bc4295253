import QtQuick
import Ostrel.Platform

/// A tick under a slider's track, with the value that it marks. It takes no input.
Column {
    id: skin

    required property ButtonBase hostComponent

    topPadding: Theme.halfGap
    visible: hostComponent.label !== ""

    Rectangle {
        x: (words.width - width) / 2
        width: Theme.stroke
        height: Theme.gap
        color: Theme.outline
    }

    Label {
        id: words

        font: Theme.caption
        color: Theme.muted
        text: skin.hostComponent.label
    }
}

import QtQuick
import Ostrel.Platform

/// The base of a pop-up's skin: it fades in as the pop-up opens, and out as it closes.
Item {
    id: skin

    state: "closed"
    opacity: 0

    states: [
        State { name: "closed" },
        State { name: "disabledAndClosed" },
        State {
            name: "normal"
            PropertyChanges { skin.opacity: 1 }
        },
        State {
            name: "disabled"
            PropertyChanges { skin.opacity: Theme.disabledOpacity }
        }
    ]

    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: Theme.fadeDuration }
    }
}

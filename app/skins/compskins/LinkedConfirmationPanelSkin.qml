import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// The base of the skins of the panels that confirm a step and lead on with a button.
ConfirmationPanelSkin {
    id: skin

    required property var styles
    readonly property alias grpConfirmLink: link
    readonly property alias btnConfirmLink: button
    readonly property alias imgConfirmArrow: arrow

    emblem: Icons.tick
    emblemColor: Theme.success

    Item {
        id: link

        width: parent.width
        height: button.height + Theme.gap

        Button {
            id: button

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(parent.width, 2 * Theme.buttonWidth)
            focus: true
        }

        Icon {
            id: arrow

            anchors { right: button.right; rightMargin: Theme.padding; verticalCenter: button.verticalCenter }
            source: skin.styles.linkUpArrowDisplay
            color: Theme.inkOnAccent
        }
    }
}

import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The base of the confirmation panels' skins: a card with an emblem, the title and the message,
/// and below them whatever the derived skin adds.
CardPage {
    id: skin

    property alias emblem: icon.source
    property color emblemColor: Theme.accent
    readonly property alias lblConfirmationTitle: title
    readonly property alias lblConfirmationMessage: message

    Item {
        width: parent.width
        height: disc.height + Theme.gap

        Rectangle {
            id: disc

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 3 * Theme.iconSize
            height: width
            radius: width / 2
            color: Qt.alpha(skin.emblemColor, Theme.glowOpacity)

            Icon {
                id: icon

                anchors { fill: parent; margins: Theme.padding }
                color: skin.emblemColor
            }
        }
    }

    Heading {
        id: title

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font: Theme.headline
    }

    Divider { id: rectTitleLine }

    Label {
        id: message

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        lineHeight: Theme.leading
    }
}

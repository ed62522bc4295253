import QtQuick
import Ostrel.Platform

/// A card with an arrow. Content that is too tall for the window scrolls.
PopUpSkin {
    id: skin

    required property Callout hostComponent
    readonly property Item content: hostComponent.content
    readonly property point arrowPosition: hostComponent.arrowPosition

    implicitWidth: content ? content.width : 0
    implicitHeight: content ? content.height : 0

    Rectangle {
        x: skin.arrowPosition.x - width / 2
        y: skin.arrowPosition.y - height / 2
        width: Theme.padding
        height: width
        rotation: 45
        antialiasing: true
        visible: skin.arrowPosition.x !== 0 || skin.arrowPosition.y !== 0
        color: Theme.card
    }

    Card {
        anchors.fill: parent
        border.width: 0
    }

    // Keeps the pointer from what lies under a call-out that is not modal.
    MouseArea { anchors.fill: parent }

    Scroller {
        anchors.fill: parent
        contentHeight: skin.implicitHeight
        interactive: contentHeight > height

        Item { children: skin.content ? [skin.content] : [] }
    }
}

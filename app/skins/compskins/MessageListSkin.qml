import QtQuick
import Ostrel.App
import Ostrel.Platform

ListSkin {
    id: skin

    readonly property MessageList list: hostComponent as MessageList
    readonly property Item dataGroup: skin

    topMargin: Theme.gap
    bottomMargin: Theme.section
    spacing: Theme.gap
    cacheBuffer: 2 * Theme.row
    delegate: MessagesListItemRenderer {}

    Column {
        parent: skin
        x: Theme.sideMargin(skin.width)
        y: Math.max(0, Math.round((skin.height - height) / 3))
        width: skin.width - 2 * x
        spacing: Theme.gap
        visible: skin.count === 0 && skin.hostComponent.dataProvider !== undefined

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.target + 2 * Theme.padding
            height: width
            radius: width / 2
            color: Theme.selected

            Icon {
                anchors { fill: parent; margins: Theme.section - Theme.halfGap }
                source: Icons.inbox
                color: Theme.accent
            }
        }

        Heading {
            width: parent.width
            topPadding: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: "Your inbox is empty"
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: "Swipe down to check for new messages."
        }
    }

    SwipeArea {
        flickable: skin
        onIsDraggedChanged: skin.list.isDragged = isDragged
        onSwiped: skin.list.swiped()
    }
}

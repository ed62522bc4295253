import QtQuick
import Ostrel.App
import Ostrel.Platform

ListSkin {
    id: skin

    readonly property MessageList list: hostComponent as MessageList
    readonly property Item dataGroup: skin
    /// The list's styles, made into a script object once for all the rows.
    readonly property var rowStyles: hostComponent.styles

    topMargin: Theme.gap
    bottomMargin: Theme.section
    spacing: Theme.gap
    cacheBuffer: 2 * Theme.row
    delegate: MessagesListItemRenderer {}

    // Made only while the inbox is empty.
    Loader {
        parent: skin
        anchors.fill: parent
        active: skin.count === 0 && skin.hostComponent.dataProvider !== undefined

        sourceComponent: Item {
            Column {
                x: Theme.sideMargin(parent.width)
                y: Math.max(0, Math.round((parent.height - height) / 3))
                width: parent.width - 2 * x
                spacing: Theme.gap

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
        }
    }

    SwipeArea {
        flickable: skin
        onIsDraggedChanged: skin.list.isDragged = isDragged
        onSwiped: skin.list.swiped()
    }
}

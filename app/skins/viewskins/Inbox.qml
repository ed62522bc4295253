import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

/// The home screen of a registered user: the messages, under a title band and their buttons.
Item {
    id: inbox

    readonly property alias logoDisplay: logo
    readonly property alias btnRefresh: refresh
    readonly property alias btnEdit: edit
    readonly property alias btnCancel: cancel
    readonly property alias strip: statusStrip
    readonly property alias messageContainerScroller: scroller
    readonly property alias lstMessages: list

    readonly property int sideMargin: Theme.sideMargin(width)
    readonly property bool isPortrait: Window.height >= Window.width

    Rectangle {
        id: rectTitle

        width: parent.width
        height: inbox.isPortrait ? greeting.height + 2 * inbox.sideMargin - Theme.gap : 0
        visible: inbox.isPortrait
        color: Theme.chrome

        Rectangle {
            id: logoContainer

            x: inbox.sideMargin
            anchors.verticalCenter: greeting.verticalCenter
            width: Theme.target
            height: width
            radius: Theme.radius
            color: Theme.accent

            Icon {
                id: logo

                anchors { fill: parent; margins: Theme.gap }
                source: Icons.logo
                color: Theme.inkOnAccent
            }
        }

        Column {
            id: greeting

            x: logoContainer.x + logoContainer.width + Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - inbox.sideMargin
            spacing: Theme.stroke

            Label {
                width: parent.width
                font: Theme.title
                color: Theme.inkOnChrome
                text: "Your benefits, at hand"
            }

            Label {
                width: parent.width
                font: Theme.caption
                color: Theme.mutedOnChrome
                text: "News and reminders from Ostrel"
            }
        }
    }

    Item {
        id: buttonsContainer

        x: inbox.sideMargin
        y: rectTitle.height + Theme.padding
        width: parent.width - 2 * x
        height: Theme.target

        Heading {
            anchors.verticalCenter: parent.verticalCenter
            font: Theme.headline
            text: "Messages"
        }

        // What the swipe does, for the keyboard and the screen reader.
        Button {
            id: refresh

            anchors { right: edit.left; rightMargin: Theme.gap }
            styleName: "quiet refresh"
            accessibleName: "Check for new messages"
        }

        Button {
            id: edit

            anchors.right: parent.right
            width: 2 * Theme.target
            styleName: "secondary"
            label: "Edit"
        }

        Button {
            id: cancel

            anchors.fill: edit
            visible: false
            enabled: false
            label: "Cancel"
        }
    }

    NewMessageStrip {
        id: statusStrip

        anchors { left: parent.left; right: parent.right; top: buttonsContainer.bottom; topMargin: Theme.gap }
    }

    MobileScroller {
        id: scroller

        anchors { left: parent.left; right: parent.right; top: statusStrip.bottom; bottom: developerMenu.top }
        viewport: list.dataGroup

        MessageList {
            id: list

            anchors.fill: parent
        }
    }

    Loader {
        id: developerMenu

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        active: OstrelVelder.isDev
        sourceComponent: DeveloperMenu {}
    }
}

import QtQuick
import Ostrel.App
import Ostrel.Platform

/// One message of the inbox. An unread one has a closed envelope and a bold title, and the one that
/// was opened last is marked. In edit mode a delete icon takes the arrow's place.
Item {
    id: row

    required property var modelData
    required property int index
    readonly property MessageList list: (ListView.view as ListSkin)?.hostComponent as MessageList
    readonly property var styles: list?.styles ?? {}
    readonly property bool isRead: modelData.isRead
    readonly property bool isDown: opener.down && !list?.isDragged
    readonly property color isSelectedColor: (modelData.selected || isDown ? styles.isSelectedTrueColor
                                                                           : styles.isSelectedFalseColor) ?? Theme.card

    /// The style of the "Message" or the "Arrow" icon, as in "isReadArrowTrueIconUp".
    function icon(kind) {
        return styles[`isRead${kind}${isRead ? "True" : "False"}Icon${isDown ? "Down" : "Up"}`] ?? "";
    }

    width: ListView.view?.width ?? 0
    height: Theme.row + Theme.padding

    states: State {
        name: "editable"
        when: row.modelData.isEditable

        PropertyChanges {
            bimgArrow.opacity: 0
            bimgDelete.opacity: 1
            bimgDelete.anchors.rightMargin: Theme.gap
        }
    }

    transitions: Transition {
        NumberAnimation { properties: "opacity,anchors.rightMargin"; duration: Theme.fadeDuration }
    }

    Pressable {
        id: opener

        x: Theme.sideMargin(row.width)
        width: row.width - 2 * x
        height: row.height
        text: row.modelData.title
        onClicked: row.list.selectMessage(row.modelData.id)
        Accessible.description: (lblDate.text ? `${lblDate.text}, ` : "") + (row.isRead ? "Read" : "Unread")
        Accessible.selected: row.modelData.selected

        Card {
            anchors.fill: parent
            color: opener.hovered && !row.isDown && !row.modelData.selected ? Theme.hovered : row.isSelectedColor
        }

        Rectangle {
            id: disc

            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize + Theme.padding
            height: width
            radius: width / 2
            color: row.isRead ? Theme.ground : Theme.accent

            Icon {
                id: bimgMessage

                anchors.centerIn: parent
                source: row.icon("Message")
                color: row.isRead ? Theme.muted : Theme.inkOnAccent
            }
        }

        Column {
            id: textContainer

            x: disc.x + disc.width + Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.row
            spacing: Theme.halfGap

            Label {
                id: lblTitle

                width: parent.width
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font: row.isRead ? Theme.body : Theme.strong
                text: opener.text
                Accessible.ignored: true
            }

            Label {
                id: lblDate

                font: Theme.caption
                color: Theme.muted
                text: row.list?.dateTextOf(row.modelData) ?? ""
                Accessible.ignored: true
            }
        }

        Icon {
            id: bimgArrow

            anchors { right: parent.right; rightMargin: Theme.gap + Theme.halfGap; verticalCenter: parent.verticalCenter }
            source: row.icon("Arrow")
            color: row.isRead ? Theme.outline : Theme.accent
        }

        FocusRing {
            visible: opener.visualFocus
            radius: Theme.radius
        }
    }

    Pressable {
        id: bimgDelete

        readonly property bool isMarked: down || !row.modelData.isActive

        anchors { right: opener.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter }
        width: Theme.target
        height: width
        opacity: 0
        visible: row.modelData.isEditable || opacity > 0
        text: "Delete"
        onClicked: row.list.selectForDeletion(row.modelData.id)
        Accessible.description: opener.text

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: Theme.danger
            opacity: bimgDelete.isMarked ? 1 : bimgDelete.hovered ? Theme.glowOpacity : 0
        }

        Icon {
            anchors.centerIn: parent
            source: (bimgDelete.isMarked ? row.styles.isActiveFalseDeleteIcon : row.styles.isActiveTrueDeleteIcon) ?? ""
            color: bimgDelete.isMarked ? Theme.inkOnAccent : Theme.danger
        }

        FocusRing { visible: bimgDelete.visualFocus }
    }
}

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
    readonly property var styles: (ListView.view as MessageListSkin)?.rowStyles ?? {}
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
            deleter.opacity: 1
            deleter.anchors.rightMargin: Theme.gap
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
                font: Theme.needsShaping(text) ? (row.isRead ? Theme.bodyShaped : Theme.strongShaped)
                                               : (row.isRead ? Theme.body : Theme.strong)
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
            corner: Theme.radius
        }
    }

    // Made only while the row can be deleted, or fades out of that.
    Loader {
        id: deleter

        anchors { right: opener.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter }
        opacity: 0
        active: row.modelData.isEditable || opacity > 0
        sourceComponent: MessageDeleteButton {}
        onLoaded: {
            const button = deleter.item as MessageDeleteButton;
            button.message = row.modelData;
            button.list = Qt.binding(() => row.list);
            button.styles = Qt.binding(() => row.styles);
        }
    }
}

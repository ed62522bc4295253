import QtQuick
import Ostrel.App
import Ostrel.Platform

/// The delete icon of an inbox row. The row hands it its message, list and styles once it is made.
Pressable {
    id: button

    property var message
    property MessageList list
    property var styles: ({})
    readonly property bool isMarked: down || !(message?.isActive ?? true)

    width: Theme.target
    height: width
    text: "Delete"
    onClicked: button.list?.selectForDeletion(button.message.id)
    Accessible.description: message?.title ?? ""

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: Theme.danger
        opacity: button.isMarked ? 1 : button.hovered ? Theme.glowOpacity : 0
    }

    Icon {
        anchors.centerIn: parent
        source: (button.isMarked ? button.styles.isActiveFalseDeleteIcon : button.styles.isActiveTrueDeleteIcon) ?? ""
        color: button.isMarked ? Theme.inkOnAccent : Theme.danger
    }

    FocusRing { visible: button.visualFocus }
}

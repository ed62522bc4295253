import QtQuick
import Ostrel.Kit
import Ostrel.Platform

/// What the two alert skins share: a title, a message that scrolls when it must, and the buttons.
/// A skin puts its decoration inside, where it lies behind them.
PopUpSkin {
    id: skin

    required property MobileAlert hostComponent
    default property alias decoration: backdrop.data
    property int minimumWidth
    property int maximumWidth
    readonly property int minimumHeight: 100
    readonly property var styles: hostComponent.styles

    readonly property alias titleDisplay: title
    readonly property alias messageDisplay: message
    readonly property alias contentGroup: body
    readonly property alias cancelButton: cancel
    readonly property alias closeButton: close
    /// What a screen reader calls it.
    property int role: Accessible.Dialog

    implicitWidth: minimumWidth
    implicitHeight: Math.max(minimumHeight, body.height + buttons.height + 3 * Theme.section)
    // Without a title, the message names the alert, and is not read twice.
    Accessible.name: title.text || message.text
    Accessible.description: title.text ? message.text : ""

    Item {
        id: chrome

        anchors.centerIn: parent
        width: Math.min(parent.width, skin.maximumWidth)
        height: parent.height
        transform: Scale {
            origin { x: chrome.width / 2; y: chrome.height / 2 }
            xScale: skin.styles.scaleX ?? 1
            yScale: skin.styles.scaleY ?? 1
        }

        Item {
            id: backdrop

            anchors.fill: parent
        }

        Scroller {
            anchors { fill: parent; topMargin: Theme.section; bottomMargin: buttons.height + 2 * Theme.section }
            contentHeight: body.height

            Column {
                id: body

                x: Theme.section
                width: chrome.width - 2 * x
                spacing: Theme.gap + Theme.halfGap

                Heading {
                    id: title

                    width: parent.width
                }

                Label {
                    id: message

                    width: parent.width
                    lineHeight: Theme.leading
                }
            }
        }

        Row {
            id: buttons

            readonly property real room: close.visible ? (body.width - spacing) / 2 : body.width

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.section }
            spacing: Theme.padding

            Button {
                id: cancel

                width: Math.min(buttons.room, Theme.buttonWidth)
                styleName: close.visible ? "secondary" : ""
            }

            Button {
                id: close

                width: cancel.width
            }
        }
    }
}

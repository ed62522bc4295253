import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

ScreenSkin {
    required property MessageView hostComponent

    navigationView.index: 3

    CardPage {
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Label {
                id: lblDate

                width: parent.width
                font: Theme.captionStrong
                color: Theme.muted
            }

            Heading {
                id: lblTitle

                width: parent.width
            }
        }

        Divider { id: rectTitleLine }

        DynamicTextArea {
            id: dtxtaContent

            width: parent.width
        }

        Item {
            width: parent.width
            height: btnDelete.height + Theme.gap

            Button {
                id: btnDelete

                anchors { right: parent.right; bottom: parent.bottom }
                width: Theme.buttonWidth
                styleName: "secondary delete"
                label: "Delete"
            }
        }
    }
}

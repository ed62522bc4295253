import QtQuick
import Ostrel.App
import Ostrel.Kit
import Ostrel.Platform

PopUpSkin {
    id: skin

    required property ProgressPopUp hostComponent

    implicitWidth: contentGroup.width
    implicitHeight: contentGroup.height

    Item {
        id: contentGroup

        anchors.centerIn: parent
        width: 2 * Theme.target
        height: width

        StyledBackground {
            id: background

            radius: Theme.padding
            styles: skin.hostComponent.styles
        }

        Spinner {
            id: busyIndicator

            anchors.centerIn: parent
            width: Theme.target
            height: width
            running: skin.opacity > 0
        }
    }
}
